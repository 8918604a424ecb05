#include "contracts/game_parts.h"
#include "features/guild/works/rules.h"
#include "features/guild/works/shop.h"
#include "features/guild/works/skills.h"
#include "model/guild.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

// The ready-made "late" has skills 1 at level 3, 3 at 5, 4 at 1 and 7 at 2; the others are not learnt. Its
// guild's shop is of level 2, and it bought goods 1 once and goods 4 twice.
class GuildSkillsAndShop : public ClientTest {
protected:
    GuildSkillsAndShop() { start("late"); }

    ClubMembership& membership() { return *game().guild.myclub; }
    std::string skillTitle(int number) { return text("btn_up#" + std::to_string(number)); }
};

TEST_F(GuildSkillsAndShop, SkillRowsTellLearningRaisingAndTheTopLevel) {
    open("ClubSkill");
    EXPECT_EQ(skillTitle(1), "升级");
    EXPECT_EQ(skillTitle(2), "学习");
    EXPECT_EQ(skillTitle(3), "已满级");
    EXPECT_TRUE(widget("btn_up#3").disabled) << "a skill at its top level offers nothing";
    EXPECT_FALSE(widget("btn_up#1").disabled);
    EXPECT_FALSE(widget("btn_up#2").disabled);
    tap("btn_up#3");
    EXPECT_FALSE(isOpen("ClubSkillYesNo"));
    tap("btn_up#1");
    EXPECT_TRUE(isOpen("ClubSkillYesNo"));
    EXPECT_EQ(text("btn_ok"), "确认升级");
    EXPECT_EQ(text("lbl_title"), "强健4级");
    tap("btn_cancel");

    // Skill 8 takes effect on the next day, which its name says while it is not learnt.
    drag({320, 300}, {320, 800});
    EXPECT_THAT(texts(), Contains("生财1级(次日生效)"));
}

TEST_F(GuildSkillsAndShop, TheConfirmationFindsTheFirstLevelOfAnySkillNotLearnt) {
    struct Case {
        int current, number;
        const char* button;
        const char* title;
    };
    // An id of level 0 is not learnt whatever its hundreds: 300 offers 301 as 0 does.
    for (const Case& each : {Case{300, 3, "确认学习", "猛攻1级"}, Case{0, 3, "确认学习", "猛攻1级"},
                             Case{104, 1, "确认升级", "强健5级"}}) {
        kit().dialogs.showDialog(route::ClubSkillYesNo{each.number, each.current});
        settle();
        EXPECT_EQ(text("btn_ok"), each.button) << each.current;
        EXPECT_EQ(text("lbl_title"), each.title) << each.current;
    }
    EXPECT_EQ(works::nextSkill(300, 3).id, 301);
    EXPECT_TRUE(works::nextSkill(300, 3).learning);
}

TEST_F(GuildSkillsAndShop, LearningChargesTheSandboxAndRedrawsTheRowFromTheGuildAnew) {
    open("ClubSkill");
    const Amount coins = player().ucoin;
    tap("btn_up#2");
    forgetRequests();
    tap("btn_ok");
    settle();
    EXPECT_FALSE(isOpen("ClubSkillYesNo"));
    EXPECT_THAT(sent("clubskill"), ElementsAre("[2]"));
    EXPECT_THAT(toasts(), Contains("学习成功"));
    EXPECT_THAT(sent("getMyClub"), testing::SizeIs(1));
    EXPECT_EQ(membership().skills[1], 201);
    EXPECT_EQ(skillTitle(2), "升级");
    EXPECT_EQ(player().ucoin, coins - 50000);

    // A refusal is shown too, and the rows are taken anew all the same.
    refuse("clubskill", "公会贡献不足");
    tap("btn_up#2");
    forgetRequests();
    tap("btn_ok");
    settle();
    EXPECT_THAT(toasts(), Contains("公会贡献不足"));
    EXPECT_THAT(sent("getMyClub"), testing::SizeIs(1));
}

TEST_F(GuildSkillsAndShop, PricesRiseWithPurchasesAndFallWithTheShopLevel) {
    EXPECT_EQ(works::shopPrice(0, 0), 500);
    EXPECT_EQ(works::shopPrice(1, 2), 540);
    EXPECT_EQ(works::shopPrice(3, 0), 1100);
    // A count that no purchase reaches, from a reply that does not fit, neither overflows nor goes below the
    // base.
    EXPECT_EQ(works::shopPrice(-9007199254740991, 0), 500);
    EXPECT_GT(works::shopPrice(9007199254740991, 0), 0);
    // Nor does a shop level that no guild reaches.
    EXPECT_EQ(works::shopPrice(0, 1'000'000'000), 0);
    EXPECT_EQ(works::shopPrice(0, -1'000'000'000), 500);
    EXPECT_EQ(works::shopPrice(4, 0), 1500);

    open("ClubShop");
    EXPECT_EQ(text("lbl_price#1"), "540贡献");
    EXPECT_EQ(text("lbl_price#2"), "450贡献");
    EXPECT_EQ(text("lbl_price#4"), "720贡献");
    EXPECT_EQ(text("lbl_score"), "3200/9000");
}

TEST_F(GuildSkillsAndShop, BuyingBooksTheGoodsAndTakesThePricesAnew) {
    open("ClubShop");
    const Amount held = game().items.getItemCount(12);
    forgetRequests();
    tap("btn_buy#1");
    settle();
    EXPECT_THAT(sent("clubexchange"), ElementsAre("[12]"));
    EXPECT_THAT(toasts(), Contains("兑换成功"));
    EXPECT_EQ(game().items.getItemCount(12), held + 8);
    EXPECT_EQ(text("lbl_price#1"), "720贡献");
    EXPECT_EQ(text("lbl_score"), "2660/9000");

    const Amount tickets = game().items.getItemCount(11);
    refuse("clubexchange", "公会积分不足");
    forgetRequests();
    tap("btn_buy#2");
    settle();
    EXPECT_THAT(toasts(), Contains("公会积分不足"));
    EXPECT_THAT(sent("getMyClub"), testing::SizeIs(1));
    EXPECT_EQ(game().items.getItemCount(11), tickets);
}

TEST_F(GuildSkillsAndShop, TheBossRankingFillsEightRowsAndSharesTheHealth) {
    open("ClubSkill");
    game().guild.sysclub->bosshp = 10000;
    std::vector<ClubMemberEntry> members;
    for (int i = 0; i < 4; ++i) members.push_back({.uid = 100 + i, .uname = "成员" + std::to_string(i)});
    members.push_back({.uid = player().uid, .uname = player().uname, .ulv = 80, .tempscore = 2000});
    kit().dialogs.showDialog(route::ClubBoss{members});
    settle();
    EXPECT_EQ(text("lbl_percent#1"), "20%");
    EXPECT_EQ(text("lbl_myrank"), "我的排名 :1");
    EXPECT_EQ(text("lbl_mydamage"), "我的伤害 :2000");
    EXPECT_TRUE(shows("lbl_percent#5"));
    EXPECT_FALSE(shows("lbl_percent#6"));
    EXPECT_TRUE(shows("lbl_rank#8"));

    // The sandbox's guild has a boss, and its members have fought it: each row holds one of them.
    kit().dialogs.closeDialog("ClubBoss");
    open("ClubBoss");
    ASSERT_TRUE(shows("lbl_percent#8")) << "a living guild fills the eight rows";
    ASSERT_GT(game().guild.sysclub->bosshp, 0);
    EXPECT_GE(std::stoll(text("lbl_damage#1")), std::stoll(text("lbl_damage#8")));

    // Without a boss the list stays empty.
    game().guild.sysclub->bosshp = 0;
    kit().dialogs.showDialog(route::ClubBoss{members});
    settle();
    EXPECT_FALSE(shows("lbl_rank"));
}

} // namespace
} // namespace ember
