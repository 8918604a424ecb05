/*
 * Walks through the dialogs around the dig map: the automatic runs, the tool upgrade and the
 * merging of gems. Each test sets the sandbox's mine or the bag first, then opens the dialog,
 * because the texts come from what the server reports at that moment. The checks go beyond the
 * dialog itself to the bag and to the counts that the dig map keeps, which have to change along
 * with it.
 */
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/mining/mining_auto.h"
#include "mining_support.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

class MiningDialogs : public MiningTest {
protected:
    // The requests of the opening are forgotten, so a test sees only what the dialog itself sends.
    void openAuto() {
        openDigMap();
        tap("btn_spade");
        forgetRequests();
    }
};

// Only one run can be under way. While slot 2 works or waits to be collected, the other slots
// answer with a toast and send nothing.
TEST_F(MiningDialogs, ARunIsStartedThenWaitedForThenCollected) {
    mine().shovels = 42;
    openAuto();
    EXPECT_EQ(text("lbl_shovelnum"), "42");
    EXPECT_EQ(text("lbl_esti2"), "预计获得矿石 33~35个");
    tap("btn_num2");
    EXPECT_THAT(sent("autoGem"), ElementsAre("[2]"));
    EXPECT_EQ(text("lbl_time2"), "04:00:00");
    EXPECT_EQ(picture("btn_num1"), "res/ui/button/btn_112_01.png");
    forgetRequests();
    tap("btn_num1");
    EXPECT_THAT(toasts(), ElementsAre("正在自动挖矿中,请稍后"));
    EXPECT_THAT(commands(), IsEmpty());

    // Once the run is over, the other slots wait for it to be collected.
    mine().runs[1].endsAt = server().realm.now() - 1;
    tap("btn_close");
    tap("btn_spade");
    EXPECT_EQ(text("btn_num2"), "领取收益");
    kit().messages.purgeMessages();
    tap("btn_num3");
    EXPECT_THAT(toasts(), ElementsAre("请先领取奖励"));

    const Amount ore = game().items.getItemCount(item::ore);
    forgetRequests();
    tap("btn_num2");
    EXPECT_THAT(sent("getGemAward"), ElementsAre("[2]"));
    // The yield varies, so it is measured and held against the 33 to 35 promised above.
    const Amount collected = game().items.getItemCount(item::ore) - ore;
    EXPECT_GE(collected, 33);
    EXPECT_LE(collected, 35);
    EXPECT_EQ(text("lbl_timetoget"), "挖掘4小时获得");
    EXPECT_EQ(text("lbl_itemnum"), "矿石*" + std::to_string(collected));
    EXPECT_EQ(picture("img_item"), game().tables.itemPicture(item::ore)) << "the ore beside its name";
    tap("确定");
    EXPECT_FALSE(isOpen("MiningReward"));
    // Shown by hand to try the other way of closing. The 17 is for show only: the ore checked
    // below is still the old count plus what was collected.
    kit().dialogs.showDialog(route::MiningReward{0, 17});
    tap("btn_close");
    EXPECT_FALSE(isOpen("MiningReward"));
    EXPECT_EQ(digMap().counts().ore, ore + collected);
    EXPECT_EQ(text("btn_num1"), "选择");
}

TEST_F(MiningDialogs, ASlotCountsDownWhileShownAndThenOffersItsOre) {
    openDigMap();
    // Tapping the spade asks getGemInfo again, so this reply reaches the dialog and not the map.
    // hts8 is the seconds left, and -1 without an hour field is a free slot. The level comes as a
    // text and still counts as 12, which gives the estimate of 141 to 143.
    replyWith("getGemInfo", R"([1,{"n":3,"autolv":"12","hour8":8,"hts8":3,"hts2":-1,"hts4":-1},0,0])");
    tap("btn_spade");
    EXPECT_EQ(text("lbl_esti3"), "预计获得矿石 141~143个");
    EXPECT_EQ(text("lbl_time3"), "00:00:03");
    for (const char* shown : {"00:00:02", "00:00:01", "00:00:00"}) {
        wait(1);
        EXPECT_EQ(text("lbl_time3"), shown);
    }
    // The clock stands at zero for one more second before the slot offers its ore.
    wait(1);
    EXPECT_EQ(text("btn_num3"), "领取收益");
}

TEST_F(MiningDialogs, TheToolRisesForIronSandAndTheAutoMiningDialogLearnsTheNewLevel) {
    mine().autolv = 11;
    // Exactly the cost of going from level 11 to 12, the highest level, so nothing is left over
    // and no further step is offered.
    holdItem(item::ironSand, 10000);
    openAuto();
    tap("btn_upgradetool");
    EXPECT_EQ(text("lbl_toollv"), "Lv.11");
    EXPECT_EQ(text("lbl_mnum"), "10000/10000");
    EXPECT_EQ(color("lbl_mnum"), color::white);
    EXPECT_EQ(text("lbl_currentlv"), "当前等级:自动挖矿效率提升100%");
    tap("btn_upgrade");
    EXPECT_THAT(commands(), ElementsAre("upAutoGemLv"));
    EXPECT_THAT(toasts(), ElementsAre("升级成功"));
    EXPECT_EQ(text("lbl_toollv"), "Lv.12");
    EXPECT_EQ(text("lbl_mnum"), "--/--");
    EXPECT_EQ(text("lbl_nextlv"), "已达到最高级");
    EXPECT_EQ(game().items.getItemCount(item::ironSand), 0);
    EXPECT_EQ(digMap().counts().ironSand, 0);

    forgetRequests();
    tap("btn_upgrade");
    EXPECT_THAT(commands(), IsEmpty());
    // The dialog is opened again to show that the one beneath it has learned the new level.
    tap("btn_close");
    tap("btn_upgradetool");
    EXPECT_EQ(text("lbl_toollv"), "Lv.12");
}

TEST_F(MiningDialogs, TheToolsPictureIsNoItemsPicture) {
    openAuto();
    tap("btn_upgradetool");
    const std::string tool = picture("img_item");
    for (const auto& [itemid, row] : game().tables.cfgItem)
        EXPECT_NE(game().tables.itemPicture(static_cast<int>(itemid)), tool) << row["name"].text();
}

// 100 of the 320 needed: the button is drawn in its other picture, and a tap on it sends nothing.
TEST_F(MiningDialogs, AToolWithoutEnoughIronSandCannotRise) {
    holdItem(item::ironSand, 100);
    open("MiningToolUpgrade");
    EXPECT_EQ(text("lbl_toollv"), "Lv.1");
    EXPECT_EQ(text("lbl_currentlv"), "当前等级:自动挖矿效率提升0%");
    EXPECT_EQ(text("lbl_nextlv"), "下一等级:自动挖矿效率提升10%");
    EXPECT_EQ(text("lbl_mnum"), "100/320");
    EXPECT_EQ(color("lbl_mnum"), color::red);
    EXPECT_EQ(picture("btn_upgrade"), "res/ui/button/btn_102_01.png");
    forgetRequests();
    tap("btn_upgrade");
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(MiningDialogs, MergingSpendsOreAndChangesTheHeaderOfADigMapShownInThisEntry) {
    // A merge into a first-level gem costs 100 ore, so 250 becomes 150 in the bag, in the dialog
    // and on the dig map. The refused one takes nothing.
    holdItem(item::ore, 250);
    openDigMap();
    tap("btn_gem");
    EXPECT_EQ(text("lbl_num"), "我的矿石:250");
    EXPECT_EQ(text("lbl_name#1"), "1级红宝石");
    tap("btn_hecheng#1");
    EXPECT_THAT(sent("mixGem"), ElementsAre("[1]"));
    EXPECT_THAT(toasts(), ElementsAre("获得1级红宝石*1"));
    EXPECT_EQ(game().items.getItemCount(item::ore), 150);
    EXPECT_EQ(game().items.getItemCount(101), player().items[101]);
    EXPECT_EQ(text("lbl_num"), "我的矿石:150");
    EXPECT_EQ(digMap().counts().ore, 150);

    kit().messages.purgeMessages();
    refuse("mixGem", "矿石不足");
    tap("btn_hecheng#1");
    EXPECT_THAT(toasts(), ElementsAre("矿石不足"));
    EXPECT_EQ(game().items.getItemCount(item::ore), 150);

    // After leaving and coming back, the merge from the bag has no dig map to change.
    game().services.get<ShellService>().doExitGame();
    settle();
    start("late");
    holdItem(item::ore, 100);
    open("MiningMerge");
    tap("btn_hecheng#1");
    EXPECT_EQ(game().items.getItemCount(item::ore), 0);
    // No dig map was opened in this entry, and the merge must not bring one into being.
    EXPECT_EQ(kit().screens.find<DigMap>(), nullptr);
}

} // namespace
} // namespace ember
