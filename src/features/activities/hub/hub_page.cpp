/*
 * Drives the two tabs that the activity screen and dialog share, the banner list and the news.
 * Choosing a tab switches the pictures and panels at once, and the content follows: banners from a
 * list given by the caller or from a request, news from a post to the configuration URL. Banner
 * rows are left to Banners, while this class stores the list's paygift values on the user.
 */
#include "features/activities/hub/hub_page.h"

#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/rich_text.h"
#include "kit/runs.h"
#include "model/commands.h"
#include "model/user.h"

namespace ember {

HubPage::HubPage(GameParts& game, Ui ui, Banners::Host host, Tabs tabs, Callback close)
    : Component(game.kit),
      game_(game),
      ui_(std::move(ui)),
      tabs_(tabs),
      banners_(game, host, std::move(close)) {
    ui_.list("lv_banner").setModel(kit.engine.layouts.load("res/ui/dialog-gift-item.json"));
    onClick(ui_.node("btn_activity"), [this] { getActivity(std::nullopt); });
    onClick(ui_.node("btn_news"), [this] { getNews(); });
}

void HubPage::selectTab(bool activities) {
    ui_.button("btn_activity").setPicture(activities ? tabs_.selected : tabs_.other);
    ui_.button("btn_news").setPicture(activities ? tabs_.other : tabs_.selected);
    ui_.node("lv_banner").setVisible(activities);
    ui_.node("sv_news").setVisible(!activities);
}

void HubPage::getActivity(const std::optional<GiftList>& gifts) {
    selectTab(true);
    // Cleared here as well as in fill(), so that old banners do not stand there while a request
    // runs.
    ui_.list("lv_banner").clear();
    if (gifts) return showActivities(*gifts);
    request<GiftInfo>({}, [this](const GiftInfo& info) { showActivities(info.list); });
}

void HubPage::showActivities(const GiftList& gifts) {
    game_.user.paygift = gifts.paygift;
    game_.user.paygift1 = gifts.paygift1;
    banners_.fill(ui_.list("lv_banner"), gifts);
}

void HubPage::getNews() {
    selectTab(false);
    // With no server chosen the query carries 0.
    const std::string sid = toText(kit.session.server ? kit.session.server->index : 0);
    const std::string url = kit.config.getServerUrl() + "?" +
                            encodeForm({{"func", "servernews"},
                                        {"platform", kit.session.platformName},
                                        {"ver", kit.config.getCurVersion()},
                                        {"installedVersion", Config::gameVersion},
                                        {"sid", sid}});
    // The callback uses this page, so the post is tied to its lifetime.
    kit.channel.post(lifetime, {.url = url, .onData = [this](const std::string& body) { showNews(body); }});
}

void HubPage::showNews(const std::string& body) {
    // An announcement that cannot be read, or an empty one, leaves the last one showing.
    Runs news = readRuns(Value::parse(body).value_or(Value())["news"]);
    // A body that does not parse becomes an empty value above, so this one test covers it and an
    // announcement without runs. Returning here also keeps the scroll position.
    if (news.empty()) return;
    ui_.rich("rich_news").setRuns(std::move(news));
    ui_.scroll("sv_news").scrollToTop();
}

} // namespace ember
