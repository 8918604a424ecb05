/*
 * Checks the help dialog in its forms: a page of text from the help book, the panel of a map
 * object, and an activity with its rewards. The page tests take the expected text from a HelpText
 * built on the client's own resources, so rewording a page needs no change here. One dialog serves
 * the forms in turn, so the tests also watch that nothing of the last form stays behind.
 */
#include "contracts/game_parts.h"
#include "contracts/throne_world.h"
#include "contracts/tutorials.h"
#include "features/help/help_dialog.h"
#include "features/help/help_pages.h"
#include "model/config_data.h"
#include "support/client_test.h"

namespace ember {
namespace {

class HelpTest : public ClientTest {
protected:
    HelpTest() { start("late"); }

    HelpText book() { return HelpText(kit().engine.resources); }
    // Joins the text of the page's runs and drops their styles, which gives a plain string to
    // compare with what the rich_help label shows.
    std::string pageText(const std::string& name) {
        std::string all;
        for (const ember::Run& run : book().page(name)) all += run.text;
        return all;
    }
    // Callers fill the route with a braced list: a lone string names a page of the book, a string
    // with a number gives an activity's title and mode, and the designated fields leave the rest
    // at their defaults.
    void show(const route::HelpDialog& route) {
        kit().dialogs.showDialog(route);
        settle();
    }
    // Dereferences the result of find without a check, so the help dialog has to be on screen when
    // this is called.
    Node& frame() { return *find("Panel_3")->node; }
};

TEST_F(HelpTest, EveryHelpButtonShowsItsPage) {
    struct Case {
        const char* opener;
        const char* button;
        const char* page;
        /// A tab to choose before the button shows.
        const char* tab = nullptr;
    };
    // One row stands for one button, and several buttons may share a page, as three of the
    // EquipRonglian dialogs share helpDaZao. equipUI names a tab as well, because its button
    // belongs to the skill tab. A new help button needs a row here to be covered.
    const Case cases[] = {
        {"EquipChuancheng", "btn_help", "helpChuancheng"},
        {"EquipQianghua", "btn_help", "helpQianghua"},
        {"EquipRonglian", "btn_help", "helpRonglian"},
        {"EquipRonglianDazao", "btn_help", "helpDaZao"},
        {"EquipRonglianChangeRecord", "btn_help", "helpDaZao"},
        {"EquipRonglianRequestList", "btn_help", "helpDaZao"},
        {"EquipSuitForge", "btn_help", "helpSuit"},
        {"EquipSuitSelect", "btn_help", "helpSuit"},
        {"EquipTunshi", "btn_help", "helpTunshi"},
        {"EquipXilian", "btn_help", "helpXilian"},
        {"equipUI", "btn_help", "helpSkill", "btn_tab_skill"},
        {"battleUI", "Button_help", "helpMain"},
        {"MoreDetail", "btn_faq", "helpMain"},
        {"GemEmbed", "btn_help", "helpGemEmbed"},
        {"MiningUI", "btn_help", "helpMing"},
        {"gvgUI", "btn_help", "helpGvg"},
        {"clubUI", "btn_help", "helpClub"},
        {"clubMember", "btn_help", "helpClub"},
        {"ClubWorship", "btn_help", "helpClubWorship"},
        {"ClubMemberView", "btn_help", "helpClubMemberView"},
        {"ClubMemberSendEquip", "btn_help", "helpClubMemberSendEquip"},
        {"ClubEscort", "btn_help", "helpClubEscort"},
        {"ClubView", "btn_help", "helpClubPvp"},
        {"ClubSkill", "btn_help", "helpClubSkill"},
        {"ClubShop", "btn_help", "helpClubExchange"},
        {"EquipTeshuDazao", "btn_help", "helpTeShuDaZao"},
        {"SkyTower", "btn_help", "helpTower"},
        {"PetUpgrade", "btn_help", "helpRidingUpdate"},
        {"SkillUpgrade", "btn_help", "helpskillUpdate"},
        {"CvcUI", "btn_help", "helpCvcMember"},
        {"CvcMember", "btn_help", "helpCvcMember"},
        {"PlayerInfo", "btn_help", "helpPlayerInfo"},
        {"DarkTower", "btn_help", "helpDarkTower"},
        {"ThroneState", "btn_help", "helpManorState"},
        {"ThroneTechnology", "btn_help", "helpManorTech"},
        {"ThroneWanted", "btn_help", "helpManorWanted"},
        {"ThroneVow", "btn_help", "helpManorVow"},
        {"ThroneDefense", "btn_help", "helpManorPartnerlist"},
        {"ThroneCastleAward", "btn_help", "helpThroneCastleAward"},
    };
    for (const auto& [opener, button, page, tab] : cases) {
        SCOPED_TRACE(opener);
        open(opener);
        // Rows without a fourth value leave tab null and go straight to the button.
        if (tab) tap(tab);
        // Opening a dialog may leave messages of its own; they are dropped here so that the check
        // for toasts below sees just what the help button caused.
        kit().messages.purgeMessages();
        tap(button);
        // An assertion that fails here ends the whole test and not just this row, so the rows
        // after it are not tried.
        ASSERT_TRUE(isOpen("HelpDialog"));
        EXPECT_FALSE(wasAskedFor("HelpDialog"));
        EXPECT_THAT(toasts(), IsEmpty());
        EXPECT_EQ(text("lbl_title"), "游戏帮助");
        // Checked before the comparison, since a page missing from the book would otherwise equal
        // an empty label and pass.
        EXPECT_FALSE(pageText(page).empty());
        EXPECT_EQ(text("rich_help"), pageText(page));
        // Help closes first and its opener second, so that the next row starts with neither of
        // them open and isOpen cannot be answered by a dialog left over.
        kit().dialogs.closeDialog("HelpDialog");
        kit().dialogs.closeDialog(opener);
        settle();
    }
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(HelpTest, EveryPageOfTheBookIsWrittenAndFresh) {
    const std::vector<std::string> names = book().names();
    const std::vector<std::string> subjects{"helpChuancheng",
                                            "helpQianghua",
                                            "helpFriendShre",
                                            "helpRonglian",
                                            "helpDaZao",
                                            "helpSuit",
                                            "helpTunshi",
                                            "helpXilian",
                                            "helpSkill",
                                            "helpMain",
                                            "helpGemEmbed",
                                            "helpGemUp",
                                            "helpMing",
                                            "helpGvg",
                                            "helpClub",
                                            "helpClubWorship",
                                            "helpClubMemberView",
                                            "helpClubMemberSendEquip",
                                            "helpClubEscort",
                                            "helpClubManage",
                                            "helpClubPvp",
                                            "helpClubSkill",
                                            "helpClubExchange",
                                            "helpTeShuDaZao",
                                            "helpHonorExchange",
                                            "helpPartnerZhuanjing",
                                            "helpPartnerSkill",
                                            "helpTower",
                                            "helpSoulHunting",
                                            "soulBag",
                                            "helpSoulHecheng",
                                            "SoulTunshi",
                                            "helpSuitBuild",
                                            "helpRiding",
                                            "helpRidingUpdate",
                                            "helpskillUpdate",
                                            "helpCvcMember",
                                            "helpCvcRegicide",
                                            "helpCvcFlock",
                                            "helpCvcCourse",
                                            "helpCvcHuns",
                                            "helpCvcUpon",
                                            "helpCvcSteal",
                                            "helpPlayerInfo",
                                            "helpDarkTower",
                                            "helpManorState",
                                            "helpManorTech",
                                            "helpManorWanted",
                                            "helpManorVow",
                                            "helpManorPartnerlist",
                                            "helpThroneCastleAward",
                                            "helpMainGangtai"};
    // Vectors compare by length and order too, so a page that is added, removed or moved in the
    // book has to be changed in the list above at the same place.
    EXPECT_EQ(names, subjects);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Runs page = book().page(name);
        // Has to stop the test, because front and back on an empty page would be undefined
        // behaviour.
        ASSERT_FALSE(page.empty());
        // The first run is in size 30, and the last is a line break by itself.
        EXPECT_EQ(page.front().style.size, 30);
        EXPECT_EQ(page.back().text, "\n");
    }
    show({"helpQianghua"});
    const std::string once = text("rich_help");
    // Shows the same page over itself: if the runs were appended instead of replaced, the text
    // would come out twice as long.
    show({"helpQianghua"});
    EXPECT_EQ(text("rich_help"), once);
}

TEST_F(HelpTest, ModesFollowOneAnotherInAnyOrder) {
    // The order of the modes is part of the test. A panel comes first, then a page, then two
    // activities, so each step has something of the one before to hide, resize or empty.
    show({.kind = 2});
    EXPECT_EQ(text("lbl_title"), "炮台帮助");
    EXPECT_TRUE(shows("pnl_pao"));
    EXPECT_FALSE(shows("pnl_door"));
    EXPECT_FALSE(shows("scv_help"));
    EXPECT_EQ(frame().size(), Size(580, 720));

    show({"helpMain"});
    EXPECT_EQ(text("lbl_title"), "游戏帮助");
    EXPECT_TRUE(shows("rich_help"));
    EXPECT_FALSE(shows("pnl_pao"));
    // The panel mode had made the frame 580 by 720, so a page has to set its own size again and
    // cannot rely on the one it finds.
    EXPECT_EQ(frame().size(), Size(640, 918));

    show({"城堡攻防战", 1});
    EXPECT_EQ(text("lbl_title"), "城堡攻防战");
    EXPECT_TRUE(shows("btn_award"));
    EXPECT_FALSE(shows("rich_help"));
    EXPECT_EQ(find("list_activity")->node->children().size(), 4u);

    show({"超级资源点", 2});
    EXPECT_FALSE(shows("btn_award"));
    // The list held 4 rewards a moment ago; it has to be emptied before it is filled, or it would
    // now hold 7.
    EXPECT_EQ(find("list_activity")->node->children().size(), 3u);
    EXPECT_EQ(problems(), Texts{});
}

TEST_F(HelpTest, ASuperPointReadsItsCollectionRow) {
    EXPECT_EQ(HelpDialog::superPointSpeed(0), 36000);
    // A table speed of 1000 adds 2.5 % to the base: 36000 + 900 = 36900 an hour. The comparison of
    // doubles is exact, so the result must match this product to the last bit.
    EXPECT_EQ(HelpDialog::superPointSpeed(1000), 36000 * 1.025);
    // Read from the table and not written out, so that the test follows a change of the
    // configuration. The row 3 is the cellLevel of the route shown next.
    const double speed = game().tables.cfgWCollect.at(2)[3]["speed"].number();
    show({.kind = 5, .cellType = 14, .cellLevel = 3});
    EXPECT_EQ(text("lbl_title"), "超级资源点说明");
    // The expected number goes through Value to become text, so that a fraction or a large number
    // is written by the same rules as other values.
    EXPECT_EQ(text("lbl_speed"),
              "3、超级资源点采集速度为：" + Value(HelpDialog::superPointSpeed(speed)).text() + "/小时");
}

TEST_F(HelpTest, TheCastleRewardsOpenWithTheAverageLevelOrTheRefusal) {
    show({"城堡攻防战", 1});
    // The refusal serves one request: the first tap ends in its message and opens nothing, and the
    // second tap gets the sandbox's answer and opens the rewards. The help dialog stays usable in
    // between.
    refuse("getAverLv", "服务器繁忙");
    tap("btn_award");
    EXPECT_THAT(toasts(), Contains("服务器繁忙"));
    EXPECT_FALSE(isOpen("ThroneCastleAward"));
    tap("btn_award");
    EXPECT_TRUE(isOpen("ThroneCastleAward"));
}

} // namespace
} // namespace ember
