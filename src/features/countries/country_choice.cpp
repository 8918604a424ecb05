/*
 * Lets a player without a country found one or join one. The mode follows from the list the screen
 * is shown with: joining opens once all the countries are founded, and until then the free ones
 * can be founded. A press asks for confirmation, sends the request, and on success moves to the
 * member screen and tells the chat.
 */
#include "features/countries/country_choice.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/countries/commands.h"
#include "features/countries/countries.h"
#include "model/fixed_tables.h"

namespace ember {
namespace {

std::string buttonName(int index) {
    return "btn_country" + std::to_string(index);
}

} // namespace

CountryChoice::CountryChoice(GameParts& game) : Screen(game.kit, "res/ui/cvc_no.json"), game_(game) {
    for (int index = 1; index <= countries::count; ++index) {
        // Untouchable until onShow knows which countries are founded, as a press depends on that.
        ui.node(buttonName(index)).setTouchable(false);
        onClick(buttonName(index), [this, index] { press(index); });
    }
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpCvcMember"}); });
}

void CountryChoice::onShow(const route::CvcUI& args) {
    countryState_ = {};
    for (std::size_t at = 0; at < countryState_.size(); ++at) {
        // A list that is too short leaves the rest unfounded, which also keeps the screen in
        // founding mode.
        countryState_[at] = at < args.countries.size() && args.countries[at] != 0;
        ui.node(buttonName(static_cast<int>(at) + 1)).setTouchable(true);
    }
    isJoin_ = std::ranges::all_of(countryState_, [](bool founded) { return founded; });
    ui.label("lbl_tips").setText(isJoin_ ? tr("选择您要加入的国家:") : tr("选择您要创建的国家:"));
    ui.label("lbl_action").setText(isJoin_ ? tr("加入国家") : tr("创建国家"));
    ui.node("lbl_cost").setVisible(!isJoin_);
    // The pictures tell founded from unfounded, which matters just while founding.
    if (isJoin_) return;
    for (int index = 1; index <= countries::count; ++index) {
        ui.button(buttonName(index))
            .setPicture(countries::buttonPicture(index, countryState_[static_cast<std::size_t>(index - 1)]));
    }
}

void CountryChoice::press(int index) {
    if (isJoin_) return join(index);
    // A founded country cannot be joined yet either, so the player is told both reasons.
    if (countryState_[static_cast<std::size_t>(index - 1)]) {
        toast(tr("该国已被创建"));
        return toast(tr("还有国家没有国王尚不能加入国家"));
    }
    found(index);
}

void CountryChoice::found(int index) {
    const std::string country(countryName(index));
    alertYesNo(
        {.title = tr("创建国家"), .message = tr("是否创建{1}国,并成为国王", country), .onYes = [this, index] {
             // The server is sent the id and not the index: country 3 goes out as 1003.
             requestAlert<countries::Founded>({countries::firstId + index}, [this](const auto& founded) {
                 toast(tr("创建国家成功"));
                 enter(founded.country, countries::King);
             });
         }});
}

void CountryChoice::join(int index) {
    const std::string country(countryName(index));
    alertYesNo({.title = tr("加入国家"), .message = tr("是否加入{1}", country), .onYes = [this, index] {
                    requestAlert<countries::Joined>({countries::firstId + index}, [this](const auto& joined) {
                        toast(tr("加入国家成功"));
                        enter(joined.country, countries::Commoner);
                    });
                }});
}

// The class comes from the caller, since it follows from the request made: a founder is king, one
// who joins a commoner.
void CountryChoice::enter(const CountryMembership& country, int memberClass) {
    switchTo(route::CvcMember{country});
    game_.services.get<ChatService>().updateCvc(static_cast<int>(country.cid), memberClass);
}

} // namespace ember
