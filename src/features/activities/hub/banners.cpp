/*
 * Turns the server's gift list into the rows of the activity centre and decides where a tap on
 * each row leads. fill() filters and sorts the entries, and setItemInfo() gives each row its
 * picture, caption and handler. An activity is opened through the activities service by its
 * number, while a shortcut is matched by its whole gid to a screen or dialog. The host decides
 * whether the month card leads the list, whether an activity needs a success to open, and whether
 * shortcuts close the centre first.
 */
#include "features/activities/hub/banners.h"

#include <algorithm>

#include "contracts/activities.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/panel.h"
#include "kit/time_format.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {
namespace hub {
namespace {

// The remainder by this is an activity's number, so a gid ending in 0005 gives 5.
constexpr int gidsOfAKind = 10000;
constexpr int storeActivity = 8, countedActivity = 5;
constexpr int medalLevel = 20;

namespace shortcut {
constexpr int mount = 100003, furnace = 100004, battle = 100005, medals = 100006, coins = 100011;
} // namespace shortcut

std::string bannerPicture(const std::string& pindex) {
    return "res/ui/img_activity/images_" + pindex + ".jpg";
}

// The row layout also has a gift panel, which banners do not use. The caption starts hidden and is
// shown again only where there is a text for it.
void showAsBanner(Ui& parts) {
    parts.node("pnl_gift").setVisible(false);
    parts.node("lbl_caption").setVisible(false);
}

} // namespace

std::vector<GiftEntry> bannersOf(const GiftList& gifts) {
    std::vector<GiftEntry> banners;
    for (const GiftEntry& entry : gifts.entries)
        if (entry.isActivity() || entry.isShortcut()) banners.push_back(entry);
    // A stable sort keeps entries with the same gid in the order in which the server listed them.
    std::ranges::stable_sort(banners, std::less<>(), &GiftEntry::gid);
    return banners;
}

std::optional<int> activityOf(const GiftEntry& banner) {
    const int number = banner.gid % gidsOfAKind;
    // Remainders 1 to 17 pass; 0 and 18 give none, as does a shortcut whatever its remainder.
    if (!banner.isActivity() || number < firstActivity || number > lastActivity) return std::nullopt;
    return number;
}

bool isPlainIndex(std::string_view pindex) {
    // The test for an empty index is needed because all_of is true for an empty range. "02_01"
    // passes, while a dot or a slash fails, so an index cannot lead out of the picture folder.
    return !pindex.empty() && std::ranges::all_of(pindex, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

Params activityParams(int number, const std::string& platformName) {
    if (number != storeActivity) return {};
    return {platformName == "appstore" ? 1 : 0};
}

} // namespace hub

Banners::Banners(GameParts& game, Host host, Callback close)
    : Component(game.kit), game_(game), host_(host), close_(std::move(close)) {}

void Banners::fill(ListView& list, const GiftList& gifts) {
    list.clear();
    const std::vector<GiftEntry> banners = hub::bannersOf(gifts);
    if (host_ == Host::Screen) setMonthItemInfo(list.addRow());
    for (const GiftEntry& banner : banners) setItemInfo(list.addRow(), banner);
    // The month card row does not count as a banner, so the screen can show that row and this
    // notice together.
    if (banners.empty()) toast(tr("暂无活动，敬请期待"), color::red);
    list.scrollToTop();
}

void Banners::setItemInfo(Node& row, const GiftEntry& entry) {
    Ui parts(row);
    hub::showAsBanner(parts);
    // An entry with an index that does not pass still gets its row and handler, only without a
    // picture of its own.
    if (hub::isPlainIndex(entry.pindex))
        kit.loadExternalTexture(parts.image("img_banner"), hub::bannerPicture(entry.pindex));
    Label& caption = parts.label("lbl_caption");
    row.setTouchable(true);
    if (!entry.isOpen()) {
        // An entry that is not open is taken to carry tsleft, which is read without a test. The
        // return below comes before any handler is bound.
        caption.setText(tr("活动将在{1}后开启", timeFormatMin(tr, *entry.tsleft)));
        caption.setVisible(true);
        row.setTouchable(false);
        return;
    }
    if (entry.isActivity()) {
        caption.setText(entry.name);
        caption.setVisible(!entry.name.empty());
        // A number that names no activity of the game is never sent to the server.
        if (const auto number = hub::activityOf(entry))
            onClick(row, [this, number = *number] { openActivity(number); });
        return;
    }
    // The gid is copied because the entry belongs to a list local to fill(), which is gone by the
    // time of a tap.
    onClick(row, [this, gid = entry.gid] { followShortcut(gid); });
}

void Banners::setMonthItemInfo(Node& row) {
    Ui parts(row);
    hub::showAsBanner(parts);
    parts.image("img_banner").setPicture(hub::bannerPicture("02_01"));
    row.setTouchable(true);
    onClick(row, [this] {
        requestAlert<MonthCards>(
            {}, [this](const MonthCards& cards) { showDialog(route::VipMonthcard{cards.daysLeft}); });
    });
}

void Banners::openActivity(int number) {
    const auto onOpen = [this, number] {
        // Counted when the service calls back, not on the tap, so an activity that did not open is
        // left out.
        if (number == hub::countedActivity) ++game_.services.get<HubCounters>().fifthActivityOpened;
    };
    // Only a success opens an activity from the dialog.
    game_.services.get<ActivitiesService>().openActivity(
        lifetime, number,
        {.params = hub::activityParams(number, kit.session.platformName),
         .onlySuccess = host_ != Host::Screen,
         .onOpen = {lifetime, onOpen}});
}

void Banners::followShortcut(int gid) {
    // Does nothing on the screen, which has no dialog to close.
    const auto leave = [this] {
        if (host_ == Host::Dialog && close_) close_();
    };
    switch (gid) {
    case hub::shortcut::mount: {
        const auto& horse = game_.user.userHorse;
        // Checked before leave(), so a refusal keeps the dialog open. A missing horse and one
        // whose key has no row in the table are refused alike.
        if (!horse || !game_.tables.cfgHorse.has(horse->key())) return toast(tr("人物等级5级开启坐骑"));
        leave();
        return showDialog(route::PetUpgrade{});
    }
    case hub::shortcut::furnace: leave(); return switchTo(route::EquipRonglian{});
    case hub::shortcut::battle:
        leave();
        switchTo(route::BattleUI{});
        return game_.services.get<ShellService>().removeGuideIcon("battle");
    // Medals do not call leave(), so the activity centre stays open behind the toast or the medal
    // dialog.
    case hub::shortcut::medals: return openMedals();
    case hub::shortcut::coins: leave(); return showDialog(route::ShopBuyCoin{});
    default: return;
    }
}

void Banners::openMedals() {
    if (game_.user.ulv < hub::medalLevel) return toast(tr("人物等级20级开启勋章系统"));
    // The level is tested first, so a player below 20 is told about the level and not about
    // loading.
    if (!game_.roster.curPartner) return toast(tr("正在加载，请稍候..."));
    requestAlert<MedalHunt>(
        {}, [this](const MedalHunt& hunt) { showDialog(route::PartnerGetPet{hunt.secondsLeft}); });
}

} // namespace ember
