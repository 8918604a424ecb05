#include "features/countries/country_hub.h"

#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/countries/commands.h"
#include "features/countries/countries.h"
#include "model/fixed_tables.h"

namespace ember {

CountryHub::CountryHub(GameParts& game) : Screen(game.kit, "res/ui/cvc_yes.json") {
    onClick("btn_change", [this] {
        request<countries::TurnInfo>({}, [this](const auto&) { showDialog(route::CvcTurn{}); });
    });
    onClick("btn_flock", [this] { flock(); });
    onClick("btn_upon", [this] {
        requestAlert<countries::UponInfo>({}, [this](const auto&) { showDialog(route::CvcUpon{}); });
    });
    onClick("btn_huns", [this] {
        requestAlert<countries::HunsInfo>({}, [this](const auto&) { showDialog(route::CvcHuns{}); });
    });
    onClick("btn_emperor", [this] {
        requestAlert<countries::KingInfo>(
            {}, [this](const auto&) { showDialog(route::CvcEmperor{}); }, unmentioned);
    });
    onClick("btn_king", [this] { showDialog(route::CvcThrone{std::string(countryName(cid_))}); });
    onClick("btn_steal", [this] { steal(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpCvcMember"}); });
}

void CountryHub::onShow(const route::CvcMember& args) {
    const CountryMembership& country = args.country;
    kingName_ = country.kingName;
    state_ = country.state;
    cid_ = static_cast<int>(country.cid % countries::firstId);
    ui.label("lbl_class").setText(tr(countries::className(state_)));
    ui.label("lbl_king").setText(kingName_);
    ui.label("lbl_gold").setText(toText(country.gold));
    ui.label("lbl_mark").setText(toText(country.mark));
    const bool known = cid_ >= 1 && cid_ <= countries::count;
    ui.label("lbl_country").setText(known ? std::string(countryName(cid_)) : "");
    ui.node("img_country").setVisible(known);
    if (known) ui.image("img_country").setPicture(countries::emblemPicture(cid_));
}

void CountryHub::flock() {
    requestAlert<countries::WarStart>({}, [this](const countries::WarStart& start) {
        if (start.seconds > 0) return showDialog(route::CvcFlock{1});
        requestAlert<countries::WarInfo>({}, [this](const auto&) { showDialog(route::CvcFlock{2}); });
    });
}

void CountryHub::steal() {
    requestAlert<countries::StealInfo>({}, [this](const auto&) {
        requestAlert<countries::StealLog>({}, [this](const auto&) { showDialog(route::CvcSteal{}); });
    });
}

} // namespace ember
