/*
 * Puts the same page of activities and news into two hosts, a screen and a dialog. Each passes its
 * route arguments to its HubPage, and onShow() counts a showing of the activities in the shared
 * HubCounters. The dialog adds the world boss and the gift codes, and its close() sends the counts
 * and resets them, so showings counted on the screen go out when the dialog is next closed.
 */
#include "features/activities/hub/activity_hub.h"

#include "contracts/challenges.h"
#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "model/user.h"
#include "model/world_boss.h"

namespace ember {
namespace {

// The refusal text in openWorldBoss() spells out 35 as well, so the two have to change together.
constexpr int worldBossLevel = 35;

/// The counts of the centre's use, whatever the server answers.
struct LogTimes {
    static constexpr std::string_view name = "logTimes";
    static bool accepts(int) { return true; }
    static LogTimes read(const Reply&) { return {}; }
};

} // namespace

ActivityHub::ActivityHub(GameParts& game)
    : Screen(game.kit, "res/ui/activey-list.json"),
      game_(game),
      page_(game, ui, Banners::Host::Screen, {"res/ui/button2/btn_23.png", "res/ui/button2/btn_22.png"}, {}) {
    // The screen is left by the bottom bar; the world boss and the gift codes are the dialog's.
    for (const char* widget : {"btn_close", "pnl_boss", "btn_cdkey", "btn_cdkey2"})
        ui.node(widget).setVisible(false);
}

void ActivityHub::onShow(const route::ActivityList& args) {
    if (args.page == route::ActivityList::Page::News) return page_.getNews();
    ++game_.services.get<HubCounters>().activityTabShown;
    page_.getActivity(args.gifts);
}

ActivityHubDialog::ActivityHubDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/activey-list.json"),
      game_(game),
      page_(game, ui, Banners::Host::Dialog, {"res/ui/button/btn_105.png", "res/ui/button/btn_106.png"},
            [this] { close(); }) {
    onClick("btn_worldboss", [this] { openWorldBoss(); });
    ui.node("btn_cdkey2").setVisible(false);
    onClick("btn_cdkey", [this] { showSubDialog(route::CDkey{1}); });
    // The page has already bound this button and btn_news in its constructor; the handlers here
    // also switch pnl_boss, which the page does not touch.
    onClick("btn_activity", [this] {
        ui.node("pnl_boss").setVisible(true);
        page_.getActivity(std::nullopt);
    });
    onClick("btn_news", [this] {
        ui.node("pnl_boss").setVisible(false);
        page_.getNews();
    });
}

void ActivityHubDialog::onShow(const route::ActivityListDialog& args) {
    ui.node("btn_cdkey").setVisible(!game_.client.services.get<LoginService>().hidesGiftCodes());
    const bool activities = args.page == route::ActivityList::Page::Activities;
    ui.node("pnl_boss").setVisible(activities);
    if (!activities) return page_.getNews();
    ++game_.services.get<HubCounters>().activityTabShown;
    page_.getActivity(args.gifts);
}

void ActivityHubDialog::close() {
    Dialog::close();
    HubCounters& counters = game_.services.get<HubCounters>();
    // The counts are read into the request before they are zeroed, and the reset does not wait for
    // an answer.
    request<LogTimes>({counters.activityTabShown, counters.fifthActivityOpened}, {});
    counters.activityTabShown = counters.fifthActivityOpened = 0;
}

void ActivityHubDialog::openWorldBoss() {
    if (game_.user.ulv < worldBossLevel) return toast(tr("人物等级35级开启世界BOSS"));
    requestAlert<MyBossInfo>({}, [this](const MyBossInfo& boss) {
        // The dialog stays open until the boss state has arrived. This is the close() above, so
        // leaving for the boss reports the counts too.
        close();
        switchTo(route::WorldBoss{boss});
    });
}

} // namespace ember
