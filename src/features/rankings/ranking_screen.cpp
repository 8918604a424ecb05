/*
 * Shows a card for the leader of each ranking and opens the whole list or the leader's own card
 * from it. Both the constructor's request and onShow hand their data to store, which keeps it,
 * marks it as new and redraws. drawCard binds the two clicks: the head goes to openCard, the
 * button to openList, which fetches the ranking and shows it in the RankList dialog.
 */
#include "features/rankings/ranking_screen.h"

#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/rankings/commands.h"
#include "features/rankings/kinds.h"
#include "kit/runs.h"
#include "model/portraits.h"

namespace ember {

using rankings::RankingKind;

RankingScreen::RankingScreen(GameParts& game) : Screen(game.kit, "res/ui/ranking.json"), game_(game) {
    ui.list("list_cards").setModel(kit.engine.layouts.load("res/ui/ranking_item.json"));
    // Asked once more on its first opening, so the cards are drawn twice then.
    request<TopRankings>({}, [this](const TopRankings& top) { store(top); });
}

void RankingScreen::onShow(const route::RankingUI& args) {
    store(args.rankings);
}

void RankingScreen::store(const TopRankings& top) {
    userRankingList_ = top;
    needRefresh_ = true;
    redraw();
}

void RankingScreen::redraw() {
    // Reads and clears the flag in one step, so a call without new data leaves the cards and the
    // scroll position alone.
    if (!std::exchange(needRefresh_, false)) return;
    auto& list = ui.list("list_cards");
    list.clear();
    for (const RankingKind& kind : rankings::rankingKinds) {
        // Kinds count from 1 and leaders from 0, so kind 6 reads index 5. A ranking without a
        // leader gets no card.
        const auto& leader = userRankingList_.leaders.at(static_cast<std::size_t>(kind.kind - 1));
        if (leader) drawCard(list.addRow(), kind.kind, *leader);
    }
    list.scrollToTop();
}

void RankingScreen::drawCard(Node& card, int kind, const RankEntry& leader) {
    // Dereferenced without a test: the kind comes from rankingKinds by way of redraw, so its row
    // is there. A caller with any other number would break this, and openList too.
    const RankingKind row = *rankings::rankingKind(kind);
    const Ui ui(card);
    ui.image("img_back").setPicture(rankings::cardPicture(kind));
    ui.image("img_head").setPicture(getUserHeadImg(leader.ujob, leader.sex));
    const bool isGuild = kind == rankings::guildKind;
    ui.rich("rich_name")
        .setRuns({rte(tr(row.cardTitle), 19, row.color),
                  rte(isGuild ? leader.cname : leader.uname, 18, color::white)});
    ui.label("lbl_power").setText(isGuild ? tr("公会等级：{1}", leader.clv) : tr("战力:{1}", leader.zhanli));
    onClick(ui.node("img_head"), [this, uid = leader.uid] { openCard(uid); });
    onClick(ui.node("btn_type"), [this, kind] { openList(kind); });
}

void RankingScreen::openList(int kind) {
    const RankingKind row = *rankings::rankingKind(kind);
    // The reply has one shape for all rankings, so the same type is sent under the command named
    // in the kind's row.
    requestAs<rankings::RankingList>(std::string(row.command), {},
                                     [this, kind](const rankings::RankingList& list) {
                                         // The number becomes the text by which the list finds its
                                         // titles and row layout: 6 turns into "6", the guild
                                         // kind.
                                         showDialog(route::PvpRank{toText(kind), list.entries});
                                     },
                                     {Loading::AtOnce});
}

void RankingScreen::openCard(Amount uid) {
    if (isMadeByGame(uid)) return toast(tr("我是NPC,请不要点我"));
    game_.services.get<ChallengeService>().showPlayerCard(uid, "");
}

} // namespace ember
