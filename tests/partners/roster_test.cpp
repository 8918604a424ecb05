/*
 * Plays the partner roster as a player would and checks three things: what the screen shows, which
 * requests go out, and what the client then holds. Most tests open the roster with a named
 * account, prepare a reply with replyWith or refuse, act by tap or drag, and let time pass with
 * wait or settle before they read the result. The order matters: a reply must be prepared before
 * the action that asks for it, and earlier requests must be forgotten before new ones are counted.
 */
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/partners.h"
#include "model/user.h"
#include "partners/partners_test.h"

namespace ember {
namespace {

using RosterTest = PartnersTest;

TEST_F(RosterTest, ButtonsHeadsAndSwipesMoveBetweenPartners) {
    startOnRoster("late");
    EXPECT_EQ(text("lbl_name"), "狂斧巴尔德");
    tap("btn_left");
    EXPECT_THAT(toasts(), Contains("左边没有佣兵了"));

    // The tap on the gear comes while the move to the next partner is still running and must open
    // nothing. The 1.2 seconds let the move end before the new name is read.
    tap("btn_right");
    tap("equip_1");
    EXPECT_FALSE(isOpen("EquipDetail"));
    wait(1.2);
    EXPECT_EQ(text("lbl_name"), "鹰眼希尔");
    tap("btn_info");
    EXPECT_TRUE(shows("最终伤害+10%") && shows("资源采集速度+60%") && shows("拥有4个技能"));

    // A drag of 220 to the left goes to the next partner, as btn_right does. Partway through, at
    // 0.3 seconds, only the gear has faded below half, while the detail panel keeps its full
    // opacity.
    drag({420, 680}, {200, 680});
    wait(0.3);
    EXPECT_LT(widget("pnl_gear").node->opacity(), 0.5);
    EXPECT_EQ(widget("pnl_detail").node->opacity(), 1);
    wait(1);
    EXPECT_EQ(text("lbl_name"), "霜语艾琳");
    EXPECT_FALSE(shows("pnl_tip"));
    // At the last partner the two ways of moving on differ: the drag says that nobody is to the
    // right, the button that a new partner is not open yet.
    drag({420, 680}, {200, 680});
    tap("btn_right");
    EXPECT_THAT(toasts(), ElementsAre("右边没有佣兵了", "新佣兵尚未开放"));

    tap("btn_head#1");
    wait(1.2);
    EXPECT_EQ(text("lbl_name"), "狂斧巴尔德");
    EXPECT_EQ(widget("pnl_detail").box.x, 0);
}

TEST_F(RosterTest, TheOpenersBookThePearlsAndReloadForTheUsesThatTheyName) {
    start("mid");
    game().items.addItem(item::pearl, 9);
    // The 4 is the count that remains, not the price: at least 9 pearls are held before, so
    // subtracting 4 would leave 5 or more. A text in the place of the partner list means that
    // there is nobody to show, so the screen stays closed.
    replyWith("getPartnerLoyalty", R"([1, "", 4, 0])");
    tap("btn_hire");
    EXPECT_THAT(toasts(), ElementsAre("暂无佣兵或者佣兵全部被抢", "您可以通过世界系统招募佣兵"));
    EXPECT_EQ(game().items.getItemCount(item::pearl), 4);
    EXPECT_NE(screen(), "partnerUI");

    struct Case {
        std::vector<int> forcingUses;
        std::string isuse;
        Texts sent;
    };
    // The list is fetched again only if the reply's isuse is among the forcing uses: 1 is in {1,
    // 2} but not in {2}. The third case sends the use as the text "2", which must count as the
    // number.
    const Case cases[] = {{{1, 2}, "1", {"getPartnerLoyalty", "getPartner"}},
                          {{2}, "1", {"getPartnerLoyalty"}},
                          {{2}, "\"2\"", {"getPartnerLoyalty", "getPartner"}}};
    for (const Case& each : cases) {
        forgetRequests();
        replyWith("getPartnerLoyalty", R"([1, [{"isuse": )" + each.isuse + "}], 4, 1]");
        game().services.get<PartnerService>().openScreen(each.forcingUses);
        settle();
        EXPECT_EQ(screen(), "partnerUI");
        EXPECT_EQ(commands(), each.sent) << each.isuse;
    }
}

TEST_F(RosterTest, OnlyAnAcceptedRequestChangesWhoFights) {
    startOnRoster("late");
    // The refusal holds for one request, so the second tap on the same button goes through.
    refuse("setPartner", "不行");
    tap("btn_fight");
    EXPECT_THAT(toasts(), Contains("不行"));
    EXPECT_EQ(text("lbl_state"), "休息");
    tap("btn_fight");
    EXPECT_EQ(text("lbl_state"), "出战");
    tap("btn_head#3");
    wait(1.2);
    tap("btn_fight");
    // The refused tap and its repeat carry the same arguments, which shows that the refusal
    // changed nothing on the client.
    EXPECT_THAT(sent("setPartner"), ElementsAre(argsFor(0, ",0"), argsFor(0, ",0"), argsFor(2, ",1")));
    expectSameAsServer();
    // The reopened roster starts on the partner who now fights, not on the first in the list. The
    // fight's reply then shows that the server took the change too.
    reload();
    EXPECT_EQ(text("lbl_name"), "霜语艾琳");
    letHeroFight();
    EXPECT_THAT(ask("pve", {game().user.mapid}).dump(), HasSubstr("霜语艾琳"));
}

TEST_F(RosterTest, DismissalGivesFragmentsAndReturnsTheGear) {
    startOnRoster("mid");
    const PartnerId dismissed = idOf(0);
    tap("btn_dismiss");
    EXPECT_THAT(alert(), ElementsAre("佣兵解雇", HasSubstr("您即将解雇优秀天赋的佣兵铁壁罗恩")));
    tap("取消");
    EXPECT_THAT(commands(), IsEmpty());
    // In this question btn_cancel is the button that goes ahead with the dismissal, while the one
    // labelled 取消 backs out. Tapping by the widget's name alone would mislead.
    tap("btn_dismiss");
    tap("btn_cancel");
    EXPECT_THAT(toasts(), ElementsAre("解雇", "分解成功,获得300碎片"));
    EXPECT_EQ(game().roster.find(dismissed), nullptr);
    EXPECT_EQ(game().items.wornId(dismissed, 1), 0);
    EXPECT_EQ(text("lbl_name"), "学徒米娅");
    expectSameAsServer();

    // "mid" has one partner left here, so this dismissal empties the roster. The screen must then
    // show placeholders and no gear, and the detail button may only answer with a toast.
    tap("btn_dismiss");
    tap("btn_cancel");
    EXPECT_TRUE(shows("-- --") && shows("Lv.--") && shows("15级开放") && shows("未开放"));
    EXPECT_FALSE(shows("equip_1"));
    tap("btn_detail");
    EXPECT_THAT(toasts(), Contains("该佣兵尚未开启,请稍候"));
}

TEST_F(RosterTest, FetchesFromLevel15WhenForcedOrStaleAndListsNobodyTwice) {
    startOnRoster("late");
    // Loyalties are matched by partner id and not by position: the shown partner's 7 stands second
    // in the list, behind an entry for id 5.
    kit().screens.switchTo(route::PartnerUI{false, {{.partnerid = 5}, {.partnerid = idOf(0), .loyalty = 7}}});
    EXPECT_EQ(text("lbl_loyalty"), "7");
    game().user.ulv = 14;
    reload();
    EXPECT_THAT(commands(), IsEmpty());

    // Level 15 is the first at which the partners are fetched. The refused fetch leaves an empty
    // roster and must not count as done, so the next opening fetches again and shows Lv.15.
    game().user.ulv = 15;
    refuse("getPartner", "不行");
    open("partnerUI");
    EXPECT_EQ(text("lbl_name"), "-- --");
    open("partnerUI");
    EXPECT_EQ(text("lbl_level"), "Lv.15");
    // A reply without the partners is as good as a refusal: the next opening asks again.
    game().user.ulv = 16;
    replyWith("getPartner", "[1]");
    open("partnerUI");
    EXPECT_EQ(text("lbl_name"), "-- --");
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("the reply to getPartner does not fit")));
    forgetRequests();
    open("partnerUI");
    EXPECT_THAT(sent("getPartner"), testing::SizeIs(1));
    EXPECT_EQ(text("lbl_level"), "Lv.16");

    // The forced fetch and the reload fall into a move that is still running. The list must keep
    // three partners, not grow by the fetched ones, and the roster starts again on the first.
    tap("btn_right");
    game().services.get<PartnerService>().getNewPartner();
    reload();
    wait(1.2);
    EXPECT_EQ(game().roster.partnerlist.size(), 3);
    EXPECT_EQ(text("lbl_name"), "狂斧巴尔德");
}

TEST_F(RosterTest, TakingOffAndWearingMoveThePieceAndThePower) {
    startOnRoster("late");
    const Equip bracer = game().items.worn(idOf(0), 9);
    const Amount power = game().roster.curPartner->zhanli;
    // Counts the runs of the hook. It must not run for the refused request, and by the end it has
    // run once although two changes were accepted.
    int hookCalls = 0;
    game().services.get<PartnerService>().afterNextWear({lifetime, [&] { ++hookCalls; }});
    refuse("setPartnerEquipRW", "不行");
    // A null piece means taking off whatever is in slot 9; the request then carries 0 where the id
    // of a piece would stand.
    game().services.get<PartnerService>().doEquip(nullptr, 9, false);
    settle();
    EXPECT_EQ(std::pair(hookCalls, bracer->euser), std::pair(0, idOf(0)));

    game().services.get<PartnerService>().doEquip(nullptr, 9, false);
    settle();
    EXPECT_THAT(toasts(), Contains("战力" + toText(game().roster.curPartner->zhanli - power)));
    EXPECT_THAT(alert(), IsEmpty());
    tap("equip_9");
    tap("btn_sell#1");
    // Read only after the piece has been put on, since the expected request must name the piece
    // that the list offered first.
    const EquipId worn = game().items.wornId(idOf(0), 9);
    EXPECT_THAT(sent("setPartnerEquipRW"), ElementsAre(argsFor(0, ",0,6,2"), argsFor(0, ",0,6,2"),
                                                       argsFor(0, "," + toText(worn) + ",6,2")));
    EXPECT_EQ(hookCalls, 1);
    expectSameAsServer();
}

TEST_F(RosterTest, ReplacingOffersTheStonesAndRefusesWhatIsTooHigh) {
    startOnRoster("late");
    const Equip old = game().items.worn(idOf(0), 1);
    // Level and uplv are set on the client's piece and on the sandbox's, since the closing
    // comparison needs both sides to agree on what is replaced.
    old->lv = player().pieces.at(old->eid).lv = 40;
    old->uplv = player().pieces.at(old->eid).uplv = 2;
    tap("equip_1");
    tap("btn_change");
    tap("btn_sell#1");
    EXPECT_THAT(alert(), ElementsAre("更换装备", HasSubstr("你将获得260强化石")));
    tap("btn_yes");
    expectSameAsServer();

    forgetRequests();
    // Level 91 is more than ten above the partner's level. The client itself must object, so no
    // request may go out.
    game().services.get<PartnerService>().doEquip(
        std::make_shared<EquipRecord>(EquipRecord{.eid = 1, .etype = 1, .lv = 91}), 1, false);
    EXPECT_THAT(toasts(), Contains("无法穿比佣兵等级高10级的装备"));
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(RosterTest, AChangedPieceIsWornAgainByItsOwnWearer) {
    startOnRoster("late");
    const Equip weapon = game().items.worn(idOf(1), 1);
    const Amount power = game().roster.find(idOf(1))->zhanli;
    // Only the sandbox's piece gets stronger, so the client can learn the new power only from a
    // reply. The piece belongs to the second partner, and the roster must stay on the first
    // meanwhile.
    player().pieces.at(weapon->eid).uplv += 5;
    game().items.updateEquip(weapon);
    settle();
    EXPECT_GT(game().roster.find(idOf(1))->zhanli, power);
    EXPECT_EQ(text("lbl_name"), "狂斧巴尔德");
}

TEST_F(RosterTest, MarksFollowTheirPartnerUntilTheSlotIsOpened) {
    startOnRoster("late");
    // Searches the roster's own tree, so the answer is about that screen even while a dialog lies
    // above it.
    const auto isMarked = [this] {
        return Ui(kit().screens.built("partnerUI")->root()).in("equip_2").node("img_new").isVisible();
    };
    // The slot comes first here and the partner second; NewEquipWarm below takes them the other
    // way round. The mark belongs to the second partner, so the first one's slot 2 stays plain,
    // and it must outlast the reload.
    game().services.get<PartnerService>().showPartnerNewEquipTips(2, idOf(1));
    EXPECT_FALSE(isMarked());
    reload();
    tap("btn_head#2");
    wait(1.2);
    EXPECT_TRUE(isMarked());

    tap("btn_head#1");
    wait(1.2);
    // The dialog is confirmed while the first partner is shown, yet the request must name the
    // second. Opening that slot also takes its mark away.
    kit().dialogs.showDialog(route::NewEquipWarm{{{idOf(1), 2}}});
    tap("btn_yes");
    tap("btn_sell#1");
    EXPECT_THAT(sent("setPartnerEquipRW"), ElementsAre(HasSubstr(toText(idOf(1)))));
    EXPECT_FALSE(isOpen("NewEquipWarm") || isMarked());
}

} // namespace
} // namespace ember
