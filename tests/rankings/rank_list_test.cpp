/*
 * Checks ranking rows at two levels: the row text and rank functions are called directly with
 * hand-built entries, then the dialog is shown with such entries and read back through its
 * widgets. The dialog tests settle after each showing, then compare labels, pictures, toasts and
 * the commands sent. Requests are forgotten before a tap, so that only what the tap sends is
 * counted.
 */
#include "contracts/challenges.h"
#include "features/rankings/rank_rows.h"
#include "support/client_test.h"

namespace ember {
namespace {

// Drops everything but the wording, so the cases compare the text of a row and not how it is split
// into runs.
std::string joined(const Runs& runs) {
    std::string text;
    for (const Run& run : runs) text += run.text;
    return text;
}

TEST(RankRows, EachKindWritesItsOwnRow) {
    const Lang tr;
    const RankEntry player{
        .uid = 20001, .uname = "甲", .cname = "烈焰军团", .zhanli = 900, .score = 50, .index = 3};
    struct Case {
        std::string kind;
        RankEntry entry;
        int place;
        std::string text;
    };
    RankEntry noSignature = player;
    RankEntry withSignature = player;
    withSignature.sig = "你好";
    // The uid alone turns this entry into an NPC: its row shows [NPC] although cname is still set.
    RankEntry npc = player;
    npc.uid = 5;
    RankEntry farServer = player, ownServer = player, nearServer = player;
    farServer.sid = 10005;
    nearServer.sid = 2005;
    const RankEntry guild{
        .uid = 20001, .uname = "甲", .cname = "烈焰军团", .cid = 801, .clv = 3, .zhanli = 5000};
    // The place differs from the entry's index where it matters: "pvp" gets place 2 and index 3
    // and must print 3, while "2" gets place 4 with the same index and must print 4.
    const Case cases[] = {
        {"pvp", player, 2, "甲[烈焰军团]\n战力:900   积分:50\n排名:3\n"},
        {"6", guild, 1, "烈焰军团  [ID:801]\n排名:1   等级:3\n公会会长:甲\n"},
        {"2", noSignature, 4, "甲[烈焰军团]\n排名4 战力900\n这个人很懒，什么也没留下"},
        {"5", withSignature, 2, "甲[烈焰军团]\n排名3 战力900\n你好"},
        {"1", npc, 1, "甲[NPC]\n排名1 战力900\n这个人很懒，什么也没留下"},
        {"CrossWar", farServer, 1, "甲(0服)[烈焰军团]\n排名1 战力900\n跨服战积分:50"},
        {"CrossWar", ownServer, 1, "甲[烈焰军团]\n排名1 战力900\n跨服战积分:50"},
        {"CrossWar", nearServer, 1, "甲(5服)[烈焰军团]\n排名1 战力900\n跨服战积分:50"},
        {"worldboss", player, 1, "甲[烈焰军团]\n排名1 战力900\n伤害量:50"},
    };
    for (const auto& [kind, entry, place, text] : cases)
        EXPECT_EQ(joined(rankings::rowText(tr, kind, entry, place)), text) << kind;
}

TEST(RankRows, TheArenaKindsRankByTheirOwnIndex) {
    // Index 1 and place 2 differ, so the result tells which of the two was used.
    const RankEntry second{.index = 1};
    EXPECT_EQ(rankings::rankOf("5", second, 2), 1);
    EXPECT_EQ(rankings::rankOf("pvp", second, 2), 1);
    EXPECT_EQ(rankings::rankOf("1", second, 2), 2);
}

class RankListTest : public ClientTest {
protected:
    RankListTest() { start("late"); }
    void show(std::string kind, std::vector<RankEntry> entries) {
        kit().dialogs.showDialog(route::PvpRank{std::move(kind), std::move(entries)});
        settle();
    }
};

TEST_F(RankListTest, ShowsTheTitlesMedalsAndHeadsOfItsKind) {
    // Four entries are the fewest that show three medals and a row without one. The first has an
    // NPC's uid, the second a player's.
    show("1", {{.uid = 5, .ujob = 1, .sex = 1, .ulv = 10},
               {.uid = 20001, .ujob = 2, .sex = 1, .ulv = 20},
               {.uid = 20002, .ujob = 3, .sex = 2},
               {.uid = 20003, .ujob = 1, .sex = 2}});
    EXPECT_EQ(text("lbl_title"), "战力排行榜");
    EXPECT_EQ(text("Label_30"), "全服战力前20名英雄");
    EXPECT_EQ(picture("img_badge#1"), "res/ui/images/img_178.png");
    EXPECT_EQ(picture("img_badge#3"), "res/ui/images/img_180.png");
    EXPECT_FALSE(shows("img_badge#4"));
    EXPECT_THAT(texts(), Contains("Lv.20"));
    EXPECT_FALSE(shows("btn_attack"));

    forgetRequests();
    tap("img_head_frame#1");
    // An NPC's head answers on the client alone, with a toast and no command.
    EXPECT_THAT(toasts(), Contains("我是NPC,请不要点我 囧"));
    EXPECT_THAT(commands(), IsEmpty());
    tap("img_head_frame#2");
    EXPECT_THAT(sent("getPvpDetail"), ElementsAre("[20001]"));
    kit().dialogs.closeDialog("PvpDetail");

    // A guild has no level on its head; an unknown kind keeps the titles.
    show("6", {{.uid = 20001, .ulv = 30, .cname = "烈焰军团"}});
    EXPECT_THAT(texts(), Not(Contains("Lv.30")));
    // The dialog keeps the guild titles from the showing before, and the empty list leaves no row
    // behind.
    show("nothing", {});
    EXPECT_EQ(text("lbl_title"), "公会排行榜");
    EXPECT_FALSE(shows("rich_info"));
}

TEST_F(RankListTest, AnUnknownKindFirstShowsNoOtherDialogsTitles) {
    // The layout is shared with the gem merging and the revenge list.
    show("nothing", {});
    EXPECT_EQ(text("lbl_title"), "");
    EXPECT_EQ(text("Label_30"), "");
}

TEST_F(RankListTest, HeadsAcrossServersOpenNothing) {
    // The same uid sends getPvpDetail from list "1" above, so the silence here comes from the kind
    // and not from the player.
    show("CrossWar", {{.uid = 20001, .ujob = 1, .sex = 1}});
    forgetRequests();
    tap("img_head_frame");
    EXPECT_THAT(commands(), IsEmpty());
}

} // namespace
} // namespace ember
