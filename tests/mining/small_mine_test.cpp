/*
 * Plays the small mine through its dialog and checks the client against the sandbox server. A test
 * lays out the deposits in the server's state before it opens MiningUI, digs by touching their
 * nodes, then reads labels, toasts, requests and item counts. The 25 deposits form rows of five:
 * the first row is open from the start, and a dug deposit opens the one five places further on.
 */
#include "contracts/game_parts.h"
#include "mining_support.h"
#include "model/item_store.h"

namespace ember {
namespace {

/// The small mine of "late", laid out by the test: the gem at `gemAt`, rich ore at `richAt`.
class SmallMineTest : public MiningTest {
protected:
    // Replaces all 25 deposits, so no kind or dug state is left over from the account. Kind 0 is
    // poor ore, 1 rich ore and 2 the gem; rich ore is written last and would overwrite a gem at
    // the same index.
    void layMine(int gemAt, std::initializer_list<int> richAt = {}, std::initializer_list<int> dug = {}) {
        auto& mine = sandbox::smallMineOf(server().realm, player());
        mine.deposits.assign(25, {});
        mine.deposits[gemAt].rich = 2;
        for (const int at : richAt) mine.deposits[at].rich = 1;
        for (const int at : dug) mine.deposits[at].dug = true;
    }
    Node& deposit(int mineid) {
        // The 25 deposits come first in the grid's panel, by mineid.
        return *find("pnl_mining")->node->children().at(mineid);
    }
    void digDeposit(int mineid) {
        touch(deposit(mineid).worldBox().center());
        wait(1.6);
    }
};

TEST_F(SmallMineTest, FreeDigsThenCoinsAndTheFirstRowIsOpen) {
    layMine(24, {1});
    // With one dig counted for today a single free one is left: the next dig is free and the one
    // after it costs 400000 coins.
    player().today["smallmine"] = 1;
    open("MiningUI");
    EXPECT_EQ(text("lbl_cost"), "本次挖矿消耗：免费");
    EXPECT_TRUE(deposit(4).isTouchable());
    EXPECT_FALSE(deposit(5).isTouchable());
    EXPECT_EQ(text("lbl_mining"), "0个贫矿,0个富矿,0个宝石");

    const Amount ore = game().items.getItemCount(item::ore);
    digDeposit(1);
    EXPECT_THAT(sent("getMine"), ElementsAre("[1]"));
    const Amount found = game().items.getItemCount(item::ore) - ore;
    EXPECT_GE(found, 4);
    EXPECT_THAT(toasts(), Contains("挖到富矿,获得矿石*" + std::to_string(found)));
    EXPECT_EQ(text("lbl_cost"), "本次挖矿消耗：400000金币");
    EXPECT_TRUE(deposit(6).isTouchable());
    EXPECT_FALSE(deposit(1).isTouchable());

    const Amount coins = player().ucoin;
    digDeposit(0);
    EXPECT_EQ(player().ucoin, coins - 400000);
    EXPECT_THAT(toasts(), Contains(HasSubstr("挖到贫矿,")));
}

TEST_F(SmallMineTest, TheGemLocksTheMineUntilTheRestIsTaken) {
    // Nine deposits are gone and the gem is the tenth, which leaves 25 - 10 = 15 at 100000 coins
    // apiece. Deposit 10 can be reached because 5, above it, is dug.
    layMine(10, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    const auto gems = [this] {
        Amount held = 0;
        // The test does not fix the kind of gem found, so it sums the ids 101, 201 and so on up to
        // 601.
        for (int kind = 1; kind <= 6; ++kind) held += game().items.getItemCount(kind * 100 + 1);
        return held;
    };
    const Amount before = gems();
    open("MiningUI");
    digDeposit(10);
    wait(1);
    EXPECT_EQ(gems(), before + 1);
    EXPECT_EQ(text("lbl_end"),
              "恭喜您挖到宝石矿,您可以选择花费1500000金币将剩余的15个矿藏全部挖走,是否全部挖走?");
    // 11 and 15 lie beneath the dug 6 and 10, so it is the gem that keeps them shut.
    EXPECT_FALSE(deposit(11).isTouchable());
    EXPECT_FALSE(deposit(15).isTouchable());

    const Amount ore = player().items[item::ore];
    forgetRequests();
    tap("btn_allGet");
    EXPECT_THAT(alert(), Contains("确定消耗1500000金币挖走剩余的15个矿藏"));
    tap("确定");
    EXPECT_THAT(commands(), ElementsAre("getAllMine", "getUinfo", "refreshMine"));
    EXPECT_EQ(game().items.getItemCount(item::ore), player().items[item::ore]);
    EXPECT_GT(player().items[item::ore], ore);
    // Deposit 0 was dug in the old mine; that it can be touched again shows the new one is drawn.
    EXPECT_TRUE(deposit(0).isTouchable());
    EXPECT_FALSE(shows("pnl_all"));
}

TEST_F(SmallMineTest, AMineWithEveryDepositDugIsReplacedAtOnce) {
    replyWith("getMineInfo", [] {
        std::string list = "[1,[";
        for (int id = 0; id < 25; ++id)
            list += (id ? "," : "") + std::string(R"({"mineid":)") + std::to_string(id) +
                    R"(,"isget":1,"rich":0})";
        return list + "],100,0,0,0,0]";
    }());
    open("MiningUI");
    // The refresh follows from the reply alone, without a tap.
    EXPECT_THAT(commands(), Contains("refreshMine"));
    EXPECT_TRUE(deposit(0).isTouchable());
    EXPECT_FALSE(deposit(5).isTouchable());
}

TEST_F(SmallMineTest, GemMergingForTheSmallMineRedrawsItsOreWhenClosed) {
    holdItem(item::ore, 200);
    open("MiningUI");
    tap("btn_hecheng");
    EXPECT_EQ(text("lbl_title"), "宝石合成");
    EXPECT_EQ(text("Label_30"), "当前矿石:200个");
    tap("btn_gem#1");
    EXPECT_THAT(sent("mixGem"), ElementsAre("[1]"));
    EXPECT_EQ(text("Label_30"), "当前矿石:100个");
    tap("btn_close");
    EXPECT_EQ(text("lbl_num"), "您已经挖到了100个矿石");
}

} // namespace
} // namespace ember
