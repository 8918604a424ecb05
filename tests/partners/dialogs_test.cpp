/*
 * Checks the dialogs around a partner: loyalty, advancement, fragments, talents, skill lists, the
 * skill lock and the points for the arena. Tests start as one of the sandbox's accounts, act
 * through buttons or open a dialog by its route, and compare texts and requests. Where the server
 * changes something, expectSameAsServer confirms that the client has followed.
 */
#include "contracts/game_parts.h"
#include "contracts/skills.h"
#include "contracts/throne_home.h"
#include "engine/widgets/list_view.h"
#include "features/partners/partner_skill_list.h"
#include "features/partners/partner_skill_lock.h"
#include "model/partners.h"
#include "model/user.h"
#include "partners/partners_test.h"

namespace ember {
namespace {

using PartnerDialogsTest = PartnersTest;

TEST_F(PartnerDialogsTest, PearlsAreBoughtAndSpentOnLoyalty) {
    startOnRoster("mid");
    holdItem(item::pearl, 0);
    tap("btn_loyalty");
    // Holds for one call: the same button succeeds further down, which is why two equal requests
    // are expected there.
    refuse("addPartnerLoyalty", "没有宝珠");
    tap("btn_reward");
    EXPECT_THAT(toasts(), Contains("没有宝珠"));
    tap("btn_buy");
    EXPECT_THAT(alert(), ElementsAre("购买宝珠", "购买宝珠需要花费20钻石,是否继续?"));
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("成功花费20钻石，购买一个宝珠"));
    EXPECT_EQ(text("lbl_pearls"), "我的宝珠：1");
    tap("btn_reward");
    EXPECT_THAT(sent("addPartnerLoyalty"), ElementsAre(argsFor(0), argsFor(0)));
    // Read from the server, so the test does not depend on how much a pearl adds.
    const std::string loyalty = toText(player().partners[0].loyalty);
    EXPECT_EQ(text("lbl_loyalty"), "忠诚度:" + loyalty + "/100");
    EXPECT_THAT(toasts(), Contains("打赏成功，当前忠诚度为" + loyalty + ",宝珠减少一个"));
    // Has to come before the scripted reply below, which changes the client's loyalty and pearls
    // without the server's state.
    expectSameAsServer();

    // What the dialog and the roster show is the reply's, whatever it is.
    replyWith("addPartnerLoyalty", "[1,77]");
    holdItem(item::pearl, 3);
    tap("btn_reward");
    EXPECT_EQ(text("lbl_loyalty"), "忠诚度:77/100");
    // The reply carries the loyalty alone, so the client takes the pearl off by itself: 3 - 1 = 2.
    EXPECT_EQ(text("lbl_pearls"), "我的宝珠：2");
    EXPECT_THAT(toasts(), Contains("打赏成功，当前忠诚度为77,宝珠减少一个"));
    tap("btn_close");
    // With the dialog closed the same label name finds the roster's own, which shows the bare
    // number.
    EXPECT_EQ(text("lbl_loyalty"), "77");
}

TEST_F(PartnerDialogsTest, AdvancingKeepsItsPartnerAndClosesAtTheTop) {
    startOnRoster("late");
    // Exactly enough for both steps: 62000 - 12000 = 50000, which pays for the second.
    holdItem(item::partnerFragment, 62000);
    // Widgets are counted from 1 and places from 0, so head 2 is the partner of argsFor(1) and
    // idOf(1).
    tap("btn_head#2");
    wait(1.2);
    // Changes the client's level alone; the refusal at 24 comes with a toast that names the limit
    // of 25.
    game().user.ulv = 24;
    tap("btn_advance");
    EXPECT_THAT(toasts(), ElementsAre("人物等级达到25级后可进阶"));
    game().user.ulv = 80;
    tap("btn_advance");
    EXPECT_EQ(text("lbl_fragments"), "62000/12000");
    tap("btn_upgrade");
    EXPECT_EQ(text("lbl_fragments"), "50000/50000");
    EXPECT_TRUE(shows("+20%") && shows("+50%"));
    wait(3);
    tap("btn_upgrade");
    EXPECT_THAT(sent("uppartner"), ElementsAre(argsFor(1), argsFor(1)));
    EXPECT_THAT(toasts(), ElementsAre("已达到最高阶", "进阶成功"));
    // At the highest quality there is nothing left to buy, so the dialog closes by itself.
    EXPECT_FALSE(isOpen("PartnerUpgrade"));
    EXPECT_EQ(game().roster.find(idOf(1))->quality, 6);
    expectSameAsServer();
}

TEST_F(PartnerDialogsTest, TooFewFragmentsLeadToTheWishPool) {
    startOnRoster("mid");
    holdItem(item::partnerFragment, 1999);
    tap("btn_advance");
    tap("获得碎片");
    EXPECT_THAT(toasts(), Contains("请先建造家园才能购买碎片"));
    replyWith("getMyManor", R"([1,{"food":1,"wood":2,"iron":3}])");
    tap("获得碎片");
    EXPECT_TRUE(isOpen("ThroneVow"));
    tap("btn_close");
    tap("获得碎片");
    // Three taps made these: the first found no home, the second found one and went on to the
    // wishes, and the third asked for the wishes straight away. A home once known is not asked for
    // again.
    EXPECT_THAT(commands(), ElementsAre("getMyManor", "getMyManor", "getWishInfo", "getWishInfo"));
    EXPECT_TRUE(isOpen("ThroneVow"));
}

TEST_F(PartnerDialogsTest, TalentsCountOnlyRealSkills) {
    startOnRoster("mid");
    kit().dialogs.showDialog(
        route::PartnerSkill{{.mainp = 1, .atk = 5, .skills = {10103, 12, 12, 12, 12, 12}}});
    // Of the six entries 10103 alone counts as a skill; the five 12s do not add to the number.
    EXPECT_EQ(text("lbl_talents"), "最终伤害+5%,拥有1个技能");
    EXPECT_THAT(text("lbl_skill#1"), testing::StartsWith("Lv.3 "));
    kit().dialogs.showDialog(route::PartnerSkill{{.mainp = 1}});
    EXPECT_EQ(text("lbl_talents"), "无特殊天赋");
    // Without skills the six rows are still drawn, filled with the plain attack.
    EXPECT_THAT(texts(), Contains("Lv.1 普通攻击").Times(6));
    tap("img_skill#1");
    EXPECT_TRUE(isOpen("SkillPartner") || wasAskedFor("SkillPartner"));
}

TEST_F(PartnerDialogsTest, TheSheetDescribesTheCurrentPartner) {
    startOnRoster("mid");
    tap("btn_detail");
    EXPECT_THAT(texts(), Contains(HasSubstr("Lv.30 铁壁罗恩 [勇士]")));
}

TEST_F(PartnerDialogsTest, BothListsOfAJobsSkillsShowItsFirstLevelsInOpeningOrder) {
    start("mid");
    // Generic because the two dialogs have different route types; both name their list
    // list_skill_1, so one reader serves.
    const auto lines = [this](const auto& route) {
        kit().dialogs.showDialog(route);
        ListView& list = Ui(kit().dialogs.built(route.name)->root()).list("list_skill_1");
        Texts shown;
        for (std::size_t index = 0; index < list.rowCount(); ++index) {
            const Ui line(list.row(index));
            shown.push_back(line.label("lbl_name").text() + " " + line.label("lbl_cost").text());
        }
        return shown;
    };
    const Texts forPartner = lines(route::SkillPartner{2});
    // Asserted, because the lines below index into the list.
    ASSERT_EQ(forPartner.size(), 10);
    EXPECT_EQ(forPartner[0], "Lv.1 穿云箭 消耗魔法：37");
    EXPECT_THAT(forPartner[6], HasSubstr("消耗魔法："));
    // The first seven rows show a mana cost; the eighth opens at level 35, which is not reached
    // yet, and shows that level instead.
    EXPECT_THAT(forPartner[7], testing::EndsWith("人物等级35级开启"));
    EXPECT_EQ(lines(route::PartnerSkillList{2}), forPartner);
}

TEST_F(PartnerDialogsTest, TheSkillListDoesNotGrowWhenShownTwice) {
    start("mid");
    open("PartnerSkillList");
    open("PartnerSkillList");
    // The dialog is built once and shown again, so its rows must be replaced and not appended;
    // otherwise there would be 20.
    EXPECT_EQ(Ui(kit().dialogs.built("PartnerSkillList")->root()).list("list_skill_1").rowCount(), 10);
}

TEST_F(PartnerDialogsTest, TheLockTellsItsOpener) {
    start("mid");
    std::vector<int> chosen;
    for (const bool isLocked : {false, true}) {
        // The callback is bound to the fixture's lifetime and writes into chosen, which outlives
        // both rounds of the loop.
        kit().dialogs.showDialog(route::PartnerSkillLock{
            10101, isLocked, {lifetime, [&](int skill) { chosen.push_back(skill); }}});
        tap("chk_lock");
        tap("btn_ok");
    }
    // The tap flips the box: from unlocked to locked reports the skill's id, from locked to
    // unlocked reports 0.
    EXPECT_THAT(chosen, ElementsAre(10101, 0));
}

TEST_F(PartnerDialogsTest, SixRowsOfPointsAreSentBeforeTheArenaOpens) {
    start("mid");
    open("PartnerSelectTrain");
    type("edit_points#1", "30");
    // More than the points that are left, so it brings the message and is not deducted: 100 - 30 -
    // 5 = 65. It belongs to none of the six rows that are sent.
    type("edit_points#7", "101");
    type("edit_points#6", "5");
    EXPECT_THAT(toasts(), Contains("剩余点数不足"));
    EXPECT_EQ(text("lbl_left"), "剩余点数：65");
    tap("btn_accept");
    // The fields left empty go out as 0, so the position in the list tells the row.
    EXPECT_THAT(sent("getpvpshuxin"), ElementsAre("[30,0,0,0,0,5]"));
    EXPECT_EQ(screen(), "pvpUI");
    EXPECT_FALSE(isOpen("PartnerSelectTrain"));

    // A player who would rather not allot points leaves by the close button, and nothing is sent.
    open("PartnerSelectTrain");
    forgetRequests();
    tap("btn_close");
    EXPECT_FALSE(isOpen("PartnerSelectTrain"));
    EXPECT_THAT(commands(), IsEmpty());
}

} // namespace
} // namespace ember
