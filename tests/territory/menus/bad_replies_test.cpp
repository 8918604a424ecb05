#include "contracts/game_parts.h"
#include "kit/dialog_manager.h"
#include "model/user.h"
#include "territory/menus/mapmenus_fixture.h"

namespace ember {
namespace {

/// One command of the menus, and the way to it from a tap on a cell near the home.
struct Road {
    std::string command;
    /// The cell's record, without x, y and type: `{club}` stands for the player's guild.
    int type;
    std::string fields;
    /// Good answers to the commands before it.
    std::vector<std::pair<std::string, std::string>> before;
    /// What the player taps after the cell.
    Texts taps;
    /// The cell's steps from the home: a castle's menu stands to the right of its anchor.
    int dx = 1, dy = -1;
};

/// One idle mercenary, to march with.
const std::string unitReply =
    R"([1,[{"partnerid":7,"name":"甲","mainp":1,"quality":2,"temphp":10000}],{},0])";
/// The taps from a menu button through the march dialog's choice to its march button.
Texts marching(const std::string& button) {
    return {button, "pnl_state2", "btn_march"};
}

const std::string flagInfo = "[1,{\"getcid\":999,\"cid\":999},{\"cid\":0}]";
const std::string ownInfo = "[1,{\"getcid\":{club},\"cid\":{club}},{\"cid\":999}]";

const std::vector<Road> roads{
    {"getPaiTaiInfo", 10, "\"cid\":999", {}, {}},
    {"getIsGuanZhan", 10, "\"cid\":999", {{"getPaiTaiInfo", flagInfo}}, {}},
    {"scoutPaoTai", 10, "\"cid\":999", {{"getPaiTaiInfo", flagInfo}, {"getIsGuanZhan", "[1,[]]"}}, {"侦查"}},
    {"getLogPaoTai",
     11,
     "\"cid\":999,\"level\":2",
     {{"getPaiTaiInfo", flagInfo}, {"getIsGuanZhan", "[1,[]]"}},
     {"击杀记录"}},
    {"getMyClubCar",
     11,
     "\"cid\":{club},\"level\":0",
     {{"getPaiTaiInfo", ownInfo}, {"getIsGuanZhan", "[1,[]]"}},
     {"安放投石机"}},
    {"getHDQiZhiInfo", 16, "", {}, {}},
    {"scoutHDQiZhi", 16, "", {{"getHDQiZhiInfo", flagInfo}}, {"侦查"}},
    {"getCastleInfo", 5, "\"level\":1", {}, {}, -1, 0},
    {"scoutClub",
     5,
     "\"level\":1",
     {{"getCastleInfo", "[1,{}]"}, {"getIsGuanZhan", "[1,[]]"}},
     {"侦查"},
     -1,
     0},
    {"getAllcollectInfo", 13, "", {}, {"查看采集状态"}},
    {"getMyBossId", 4, "\"bossid\":3", {}, {}},
    {"doScoutNew", 6, "\"uid\":5000002,\"cid\":999", {}, {"侦查"}},
    {"doScoutClub", 1, "\"uid\":777,\"cid\":{club}", {}, {"查看"}},
    {"reCall", 1, "\"uid\":{me}", {}, {"召回"}},
    {"getXYInfo", 0, "", {}, {"迁移"}},
    {"moveHouse",
     0,
     "",
     {{"getXYInfo", "[1,{\"type\":0,\"cascid\":0}]"}},
     {"迁移", "btn_move_home", "btn_yes"}},
    {"getLogPray", 7, "", {}, {"膜拜记录"}},
    {"removeStatue", 7, "\"cid\":{club},\"buildcid\":999", {}, {"拆除", "btn_yes"}},
    {"activeDoor", 12, "\"cid\":999,\"level\":0", {}, {"激活", "btn_yes"}},
    {"getIdlePratner", 2, "\"level\":1", {}, {"采集"}},
    {"isActiveDoor", 2, "\"level\":1", {{"getIdlePratner", "[1,[],{},0]"}}, {"采集"}},
    // Through the march dialog, with one mercenary chosen.
    {"iscollect",
     2,
     "\"level\":1",
     {{"getIdlePratner", unitReply}, {"isActiveDoor", "[1,0,0]"}},
     marching("采集")},
    {"doCollect",
     2,
     "\"level\":1",
     {{"getIdlePratner", unitReply}, {"isActiveDoor", "[1,0,0]"}, {"iscollect", "[1]"}},
     marching("采集")},
    {"doAttackManor",
     6,
     "\"uid\":5000002,\"cid\":999",
     {{"getIdlePratner", unitReply}, {"isActiveDoor", "[1,0,0]"}},
     marching("攻打")},
    {"isBaoZangBoss", 4, "\"bossid\":3,\"level\":3", {{"getMyBossId", "[1,5]"}}, {"btn_attack"}},
};

const Texts badPayloads{"[1]", "[1,{}]",     "[1,\"abc\",{}]",     "[1,[{}],[]]",
                        "{}",  "[2,\"否\"]", "[1,[1],\"x\",1e300]"};

class MenuReplies : public MapMenus, public testing::WithParamInterface<Road> {
protected:
    std::string filled(std::string text) {
        for (const auto& [name, value] : {std::pair{"{club}", myClub()}, std::pair{"{me}", me()}}) {
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, std::string(name).size(), std::to_string(value));
        }
        return text;
    }
    /// What the bad reply may leave: its own report and the menus' own toasts, nothing that breaks.
    void expectOnlyUnfitReplies(const std::string& road) {
        for (const auto& problem : problems()) {
            const bool unfit = problem.find("does not fit") != std::string::npos;
            EXPECT_TRUE(unfit || problem == "missing resource res/ui/icon/icon_02.png")
                << road << ": " << problem;
        }
    }
};

TEST_P(MenuReplies, AreToldOrLeftAsideAndTheMapPlaysOn) {
    const Road& road = GetParam();
    openMap();
    game().user.postid = 1000;
    const std::string record = cellAt(homeX + road.dx, homeY + road.dy, road.type, filled(road.fields));
    for (const auto& payload : badPayloads) {
        SCOPED_TRACE(payload);
        reloadWith(road.type == 0 ? "" : record);
        for (const auto& [command, good] : road.before) replyWith(command, filled(good));
        replyWith(road.command, payload);
        tapCell(road.dx, road.dy);
        for (const auto& target : road.taps) {
            wait(0.2);
            // The tap on the cell may have hit the last round's menu, whose dialog then lies over this one.
            if (shows(target) && !kit().dialogs.isShowing()) tap(target);
        }
        wait(0.5);
        if (!alert().empty()) tap(shows("btn_cancel") ? "btn_cancel" : "btn_close");
        // A dialog that opened with what it could read is closed again.
        for (int open = 0; open < 3 && kit().dialogs.isShowing() && shows("btn_close"); ++open)
            tap("btn_close");
        wait(0.5);
        for (const char* dialog : {"ThroneCheckClub", "ThroneScoutBuild", "ThroneReport", "ThroneKillLog",
                                   "ThroneSetMangonel", "ThroneClubPrivilege"})
            kit().dialogs.closeDialog(dialog);
        expectOnlyUnfitReplies(road.command);
        EXPECT_EQ(screen(), "ThroneMap");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, MenuReplies, testing::ValuesIn(roads),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.command; });

} // namespace
} // namespace ember
