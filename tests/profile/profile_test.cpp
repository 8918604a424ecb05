/*
 * Covers the player's own profile on the account "late": bonuses, signature, renaming, titles and
 * the sheet of attributes. Each test opens a dialog, acts on its widgets and compares texts and
 * requests. Checks made by the client must stop a bad input before a request is sent, while a
 * change that the server accepts must show in the open dialog without a reload.
 */
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "kit/attribute_sheet.h"
#include "kit/view.h"
#include "model/config_data.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class PlayerProfile : public ClientTest {
protected:
    void SetUp() override { start("late"); }
    void submitName(const std::string& name) {
        // Clears earlier messages, so each toast read afterwards belongs to this name.
        kit().messages.purgeMessages();
        type("edit_name", name);
        tap("btn_ok");
    }
};

TEST_F(PlayerProfile, ShowsTheServersBonuses) {
    // The third value is the factor for experience and the fourth the one for drops: 0.8 gives
    // -20%, and 1.5 with 1.2 gives +50% and +20%. Experience is shown even at +0%, but the drop
    // rate only when it is above 1, so 0.5 stays out.
    for (const auto& [reply, line] : {std::pair("[1,40,0.8,1]", "(经验-20%)"),
                                      {"[1,40,1,0.5]", "(经验+0%)"},
                                      {"[1,40,1.5,1.2]", "(经验+50%,装备掉率+20%)"}}) {
        replyWith("getAverLv", reply);
        open("PlayerInfo");
        EXPECT_EQ(text("rich_bonus"), line);
    }
}

TEST_F(PlayerProfile, ANewSignatureShowsInTheProfile) {
    open("PlayerInfo");
    EXPECT_EQ(text("lbl_signature"), "还未设置签名");
    tap("btn_signature");
    type("edit_signature", "守望余烬");
    tap("btn_ok");
    EXPECT_EQ(text("lbl_signature"), "守望余烬");
}

TEST_F(PlayerProfile, BadNamesAndEmptyPursesSendNothing) {
    // With the free rename gone and 99 diamonds, one short of the price, the purse is the last
    // obstacle. The objection to it appears only for the six-character name, which passes the
    // checks of characters and length.
    game().user.rename = false;
    game().user.ug = 99;
    open("PlayerRename");
    for (const auto& [name, objection] : {std::pair("a&b", "存在的非法字符"),
                                          {"5%", "存在的非法字符"},
                                          {"一二三四五六七", "昵称不能超过6个字"},
                                          {"", "昵称不能为空"},
                                          {"一二三四五六", "钻石不足"}}) {
        submitName(name);
        EXPECT_THAT(toasts(), ElementsAre(objection));
    }
    EXPECT_THAT(sent("changeUname"), IsEmpty());
}

TEST_F(PlayerProfile, OnlyTheFirstRenameIsFree) {
    const Amount diamonds = game().user.ug;
    open("PlayerInfo");
    // The first question names no price, the second names 100 diamonds, and the purse is 100 lower
    // after both.
    for (const auto& [name, question] :
         {std::pair("甲", "确定修改你昵称为甲"), {"乙", "确定消耗100钻石，修改你昵称为乙"}}) {
        tap("btn_rename");
        submitName(name);
        EXPECT_THAT(alert(), ElementsAre("修改昵称", question));
        tap("btn_yes");
        EXPECT_EQ(text("lbl_name"), name);
    }
    EXPECT_EQ(game().user.ug, diamonds - 100);
}

TEST_F(PlayerProfile, APartnerIsRenamedWithoutAQuestion) {
    bool heard = false;
    // The id 41 turns the dialog to a partner. The request carries that id and the name, goes out
    // without a question, and the callback runs once it is accepted.
    kit().dialogs.showDialog(route::PlayerRename{"旧名", 41, {lifetime, [&] { heard = true; }}});
    replyWith("changePartnerName", "[1]");
    submitName("新名");
    EXPECT_THAT(sent("changePartnerName"), ElementsAre(R"([41,"新名"])"));
    EXPECT_THAT(alert(), IsEmpty());
    EXPECT_TRUE(heard);
}

TEST_F(PlayerProfile, AnotherTitleIsTickedOnlyAfterTheWornOneIsUnticked) {
    game().user.uCheng = 1;
    open("PlayerInfo");
    replyWith("getAllChenghao", R"([1,[{"chid":1},{"chid":2},{"chid":6}]])");
    tap("btn_titles");
    EXPECT_EQ(text("lbl_achieved"), "我的称号已达成：3个 （未达成： 7个）");
    // Title 1 is still ticked, so this touch changes nothing and the first request sends 1 again.
    // Unticking it sends 0 for no title, and only then can the second row be ticked.
    touch(widget("checkbox#2").box.center());
    tap("btn_ok");
    tap("checkbox#1");
    tap("btn_ok");
    tap("checkbox#2");
    tap("btn_ok");
    // The second row is title 6 although 2 comes before it in the reply, so rows must not be taken
    // for title ids.
    EXPECT_THAT(sent("setChenghao"), ElementsAre("[1]", "[0]", "[6]"));
    tap("btn_cancel");
    EXPECT_EQ(text("lbl_worn_title"), "一代宗师");
}

TEST_F(PlayerProfile, TheSheetJoinsDamageRangesAndLeavesOutZeroes) {
    open("PlayerDetail");
    // The pair 5 and 9 becomes the one line "5~9", the rate 250 is shown as 2.5, and the attribute
    // with the value 0 gets no line.
    const Props panel{{10, 5}, {11, 9}, {50, 0}, {prop::dmgIncRate, 250}};
    showAttributeSheet(kit(), game().tables, kit().dialogs.built("PlayerDetail")->root(), {.panel = panel});
    settle();
    EXPECT_TRUE(shows("物理攻击"));
    EXPECT_TRUE(shows("5~9"));
    EXPECT_FALSE(shows("魔法攻击"));
    EXPECT_THAT(texts(), Contains(HasSubstr("2.5")));
    EXPECT_FALSE(shows("无"));
    // A section without a line says so rather than stand empty.
    showAttributeSheet(kit(), game().tables, kit().dialogs.built("PlayerDetail")->root(),
                       {.panel = {{26, 100}}});
    settle();
    EXPECT_TRUE(shows("无"));
}

} // namespace
} // namespace ember
