/*
 * Lists the fights in which others challenged the player, for whichever contest the route names.
 * That name selects an entry of a fixed table, which decides the kind of replay, the delete
 * command and the wording. onShow sets contest_ before any row exists, and the other methods use
 * it without a null test, so rows may be built only for a known contest. A deleted row leaves the
 * list when the server's reply arrives, not at the press.
 */
#include "features/arena/replay_list.h"

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/arena/commands.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {

namespace arena {

/// What a kind of list replays with and deletes with; no delete command offers no deletion.
struct Contest {
    std::string_view name;
    battle::BattleType replay;
    std::string_view deletion;
};

namespace {

// Searched by name, so the order is free, but each name must match what the routes pass, capitals
// included. An entry with an empty delete command relies on showEntry to hide the button.
constexpr std::array<Contest, 3> contests{{{"pvp", battle::BattleType::PvpReplay, "delPvpReplay"},
                                           {"petvpet", battle::BattleType::PetVPetReplay, "delPetReplay"},
                                           {"CrossWar", battle::BattleType::CbPvpReplay, ""}}};

// Null for an unknown name. Otherwise the pointer leads into the constant table above, so a dialog
// may keep it for as long as it likes.
const Contest* contestNamed(std::string_view name) {
    const auto found = std::ranges::find(contests, name, &Contest::name);
    return found == contests.end() ? nullptr : &*found;
}

bool isArena(const Contest& contest) {
    return contest.name == "pvp";
}

bool isCrossServer(const Contest& contest) {
    return contest.name == "CrossWar";
}

struct Outcome {
    const char* word;
    const char* tail;
};

/// The first that fits the contest and the result.
Outcome outcomeOf(bool inArena, int result) {
    // The tail is only the first part of the ending, and describe appends the number. Result 0
    // outside the arena stops at "第" so that the new rank and "名" can follow; inside the arena it
    // stops at "积分减少" and the score follows.
    switch (result) {
    case 0: return {"战败", inArena ? "了，积分减少" : "了，排名下降至第"};
    case 1: return inArena ? Outcome{"获胜", "了，积分增加"} : Outcome{"获胜", "，排名不变"};
    case 2: return {"战平", "了，排名不变"};
    case 3: return {"战败", "了，排名不变"};
    default: return {"战斗错误", "了，排名不变"};
    }
}

constexpr Amount firstPlayerUid = 10000, serversPerZone = 1000;
constexpr double textSize = 21;

} // namespace
} // namespace arena

ReplayList::ReplayList(GameParts& game) : Dialog(game.kit, "res/ui/arena-replays.json"), game_(game) {
    ui.list("list_replays").setModel(kit.engine.layouts.load("res/ui/arena-replay-row.json"));
}

void ReplayList::onShow(const route::PvpReplayList& route) {
    contest_ = arena::contestNamed(route.contest);
    ListView& rows = ui.list("list_replays");
    rows.clear();
    // Comes after the clearing, so the rows of an earlier contest do not stay behind with handlers
    // that would use a null contest_.
    if (!contest_) return;
    for (const ReplayEntry& entry : route.entries) showEntry(rows.addRow(), entry);
    rows.layoutNow();
    rows.scrollToTop();
}

void ReplayList::showEntry(const Ui& row, const ReplayEntry& entry) {
    const ReplayEntry::Challenger& challenger = entry.uinfo;
    const bool crossServer = arena::isCrossServer(*contest_);
    row.image("item").setPicture(getUserHeadImg(challenger.ujob, challenger.sex));
    row.label("lbl_level").setText("Lv." + toText(challenger.ulv));
    row.image("img_job").setPicture(getUserJobIcon(challenger.ujob));
    row.rich("rich_replay").setRuns(describe(entry));
    // The cross-server list deletes nothing; its replay button closes up into the place.
    row.node("btn_delete").setVisible(!crossServer);
    // Only the logid is kept, as the entry itself belongs to the route.
    onClick(row.node("btn_watch"), [this, logid = entry.logid] { replay(logid); });
    onClick(row.node("btn_delete"),
            [this, logid = entry.logid, weak = weakOf(row.root())] { remove(logid, weak); });
    // NPCs and players of the cross-server list get no card on their portrait. The return must
    // stay below the button handlers, which these rows need too.
    if (crossServer || entry.puid < arena::firstPlayerUid) return;
    onClick(row.node("img_head"),
            [this, uid = entry.puid] { game_.services.get<ChallengeService>().showPlayerCard(uid, ""); });
}

// Builds one sentence from coloured pieces; their order is the order of reading, so a piece cannot
// be moved without changing the sentence.
Runs ReplayList::describe(const ReplayEntry& entry) const {
    using arena::textSize;
    const bool inArena = arena::isArena(*contest_);
    const arena::Outcome outcome = arena::outcomeOf(inArena, entry.result);
    const bool blue = entry.result == 0 || entry.result == 2;
    Runs runs{rte(entry.uinfo.uname, textSize, color::tlOrange3)};
    // The remainder gives the server's number within its zone: a sid of 2015 is shown as 15.
    if (arena::isCrossServer(*contest_))
        runs.push_back(rte(tr("({1}服)", entry.sid % arena::serversPerZone), textSize, color::white));
    runs.push_back(rte(tr(" 于 {1},", entry.time), textSize, color::white));
    runs.push_back(rte(tr("挑战了你,"), textSize, color::white));
    runs.push_back(rte(tr("你"), textSize, color::white));
    runs.push_back(rte(tr(outcome.word), textSize, blue ? color::blue3 : color::purple));
    runs.push_back(rte(tr(outcome.tail), textSize, color::white));
    if (inArena) {
        runs.push_back(rte(entry.score, textSize, color::blue3));
    } else if (entry.result == 0) {
        runs.push_back(rte(entry.newrank, textSize, color::blue3));
        runs.push_back(rte(tr("名"), textSize, color::white));
    }
    return runs;
}

void ReplayList::replay(Amount logid) {
    // The logid travels as the index of the fight, and the contest supplies the replay type.
    // Covering the dialog waits for the start callback; the end of the replay changes nothing
    // here.
    game_.services.get<FightService>().start(
        lifetime, {.type = contest_->replay, .mapId = game_.user.mapid, .index = logid},
        {[this] { game_.services.get<FightService>().coverDialog(root()); }, [](const auto&) {}});
}

void ReplayList::remove(Amount logid, Weak<Node> row) {
    const auto onRefused = [this](const Reply& reply) {
        const std::string message = reply.message();
        toast(message.empty() ? tr("删除失败!") : message);
    };
    // Sent under the contest's own command instead of the reply type's name, so one type serves
    // both "delPvpReplay" and "delPetReplay".
    requestAs<arena::ReplayDeleted>(std::string(contest_->deletion), {logid},
                                    [row](const auto&) {
                                        // If the list was rebuilt before the reply came, the
                                        // handle is empty and there is nothing left to remove.
                                        if (const auto shown = row.lock()) shown->removeFromParent();
                                    },
                                    {.onRefused = onRefused});
}

} // namespace ember
