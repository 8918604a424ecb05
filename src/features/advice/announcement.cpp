/*
 * Shows a news text and, once the player is in the game, a banner that leads to a running
 * activity. Each showing asks for the gift list; the reply picks the banner and leaves its gid in
 * bannerGid_, which a later tap reads to choose the way. An empty bannerGid_ stands for the month
 * card.
 */
#include "features/advice/announcement.h"

#include <algorithm>
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/advice/commands.h"
#include "kit/scrolling_notice.h"
#include "model/commands.h"
#include "model/gates.h"

namespace ember {
namespace {

// A gid is its kind times 10000 plus a number: 80008 is activity 8, and 100003 is shortcut 3.
constexpr int gidsOfAKind = 10000;
/// Its offers differ in the App Store.
constexpr int storeActivity = 8;
constexpr const char* monthCardPicture = "02_01";

bool isActivity(int gid) {
    return gid / gidsOfAKind == 8;
}

bool isShortcut(int gid) {
    return gid / gidsOfAKind == 10;
}

bool isRunning(const Value& entry) {
    const int gid = entry["gid"].integer();
    return (isActivity(gid) || isShortcut(gid)) && entry["tsleft"].number() <= 0;
}

std::string bannerPicture(const std::string& index) {
    // The index becomes part of a path, so a single character other than a digit or underscore
    // swaps in the month card's picture.
    const bool isPlain = index.find_first_not_of("0123456789_") == std::string::npos;
    return "res/ui/img_activity/images_" + (isPlain ? index : monthCardPicture) + ".jpg";
}

} // namespace

Announcement::Announcement(Client& client) : Dialog(client.kit, "res/ui/notice_event.json"), client_(client) {
    onClick("img_banner", [this] { followBanner(); });
}

void Announcement::onShow(const route::NoticeEvent& args) {
    // Dropped before the reply arrives, so that a tap in the meantime does not follow the banner
    // of an earlier showing.
    bannerGid_.reset();
    ui.label("lbl_title").setText(args.title);
    if (!args.runs.empty()) {
        choosePaper(ui, args.runs);
        ui.rich("rich_report").setRuns(args.runs);
        ui.scroll("sv_report").scrollToTop();
    }
    if (!game()) return;
    // A refusal hands on an empty Value, in which no entry runs, so the banner falls back to the
    // month card.
    request<GiftInfo>({}, [this](const GiftInfo& gifts) { showBanner(gifts.entries); },
                      {.onRefused = [this](const Reply&) { showBanner({}); }});
}

GameParts* Announcement::game() const {
    GameParts* game = client_.game();
    return game && game->services.get<ShellService>().isInGame() ? game : nullptr;
}

void Announcement::showBanner(const Value& entries) {
    Image& banner = ui.image("img_banner");
    // Set before the search, so this picture stays when nothing runs.
    banner.setPicture(bannerPicture(monthCardPicture));
    const auto first = std::ranges::find_if(entries.items(), isRunning);
    if (first == entries.items().end()) return bannerGid_.reset();
    bannerGid_ = (*first)["gid"].integer();
    kit.loadExternalTexture(banner, bannerPicture((*first)["pindex"].text()));
}

void Announcement::followBanner() {
    if (!game() || !game()->passes(gate::activity)) return;
    if (!bannerGid_) {
        requestAlert<MonthCards>(
            {}, [this](const auto& cards) { showDialog(route::VipMonthcard{cards.daysLeft}); });
    } else if (isActivity(*bannerGid_)) {
        openActivity(*bannerGid_ % gidsOfAKind);
    } else {
        // Only the activity centre knows where a shortcut leads.
        close();
        switchTo(route::ActivityList{});
    }
}

void Announcement::openActivity(int number) {
    GameParts* game = this->game();
    if (!game) return close();
    Params params;
    if (number == storeActivity) params.emplace_back(kit.session.platformName == "appstore" ? 1 : 0);
    // The dialog closes only when the activity opens; until then the announcement stays up.
    const auto onOpen = [this, game] {
        close();
        game->services.get<HomeService>().hideActivityMark();
        switchTo(route::ActivityList{});
    };
    game->services.get<ActivitiesService>().openActivity(
        lifetime, number, {.params = std::move(params), .onOpen = {lifetime, onOpen}});
}

} // namespace ember
