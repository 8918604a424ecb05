/*
 * Feeds malformed replies to the commands of the mine's screens and checks that the game neither
 * crashes nor raises an alert. A step is whatever the player does to send a command; for each body
 * the reply is prepared first, then the step runs, then expectCalm checks and tidies up. All steps
 * share one game and run in the order of the table, so some tap buttons on a screen that an
 * earlier step opened.
 */
#include "contracts/game_parts.h"
#include "features/mining/small_mine.h"
#include "kit/z_order.h"
#include "mining_support.h"
#include "model/user.h"

namespace ember {
namespace {

/// Replies that miss their lists, give {} for [], texts for numbers, unknown ids and places out of range.
const char* const badBodies[] = {
    "{}",
    "[1]",
    "[1,{}]",
    R"([1,"x","y","z"])",
    R"([1,{"itemid":99999,"count":"lots","n":"x","autolv":99,"hts2":"-"},-5,"9"])",
    R"([1,[[90,90],{}],[{"mineid":99,"isget":1,"rich":7},{"mineid":-1}],"a",{},3,4,5])",
};

class BadMiningReplies : public MiningTest {
protected:
    // The wait is longer than the two seconds that the slowest dig takes, so its reply has been
    // handled too. Closing the dialogs by name leaves the screen beneath free for the next step.
    void expectCalm(const std::string& func, const std::string& body) {
        wait(2.5);
        EXPECT_EQ(engine().stage.scene().childByTag(zorder::crash), nullptr) << func << " " << body;
        EXPECT_THAT(alert(), IsEmpty()) << func << " " << body;
        // Problems are expected here, so they are fetched and left unread.
        problems();
        kit().messages.purgeMessages();
        kit().dialogs.closeDialog("MiningAuto");
        kit().dialogs.closeDialog("MiningToolUpgrade");
        kit().dialogs.closeDialog("MiningReward");
        kit().dialogs.closeDialog("MiningMerge");
        kit().dialogs.closeDialog("miningCompound");
    }
};

TEST_F(BadMiningReplies, AreToldOrLeftAsideOnEveryScreenOfTheMine) {
    mine().cells[cellIndex(50, 2)] = 1;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"getGemInfo", [this] { openDigMap(); }},
        {"getGemInfo2",
         [this] {
             // Without the kept map the next opening has to ask for getGemInfo2 again, which
             // happens only once per entry otherwise.
             game().user.mineInfo = Value();
             openDigMap();
         }},
        {"getMineByXY",
         [this] {
             openDigMap();
             // A dig without shovels sends nothing, and a bad reply before this may have changed
             // the count.
             digMap().counts().shovels = 5;
             touch(cellPoint(50, 2));
         }},
        {"refreshGem", [this] { tap("btn_reset"); }},
        {"getGemInfo", [this] { tap("btn_spade"); }},
        {"autoGem",
         [this] {
             tap("btn_spade");
             tap("btn_num1");
         }},
        {"getGemAward",
         [this] {
             // A run that ended a second ago makes the first slot ask for its reward instead of
             // starting a run.
             mine().runs[0] = {true, server().realm.now() - 1};
             tap("btn_spade");
             tap("btn_num1");
         }},
        {"upAutoGemLv",
         [this] {
             holdItem(item::ironSand, 50000);
             open("MiningToolUpgrade");
             tap("btn_upgrade");
         }},
        {"mixGem",
         [this] {
             holdItem(item::ore, 500);
             open("MiningMerge");
             tap("btn_hecheng#1");
         }},
        // The client reads this reply with the same command as the driver's opener, which throws where the
        // client would tell the player.
        {"getMineInfo",
         [this] {
             try {
                 open("MiningUI");
             } catch (const BadReply&) {
             }
         }},
        {"getMine",
         [this] {
             open("MiningUI");
             touch(find("pnl_mining")->node->children().at(0)->worldBox().center());
         }},
        {"refreshMine", [this] { tap("btn_next"); }},
        {"getAllMine",
         [this] {
             open("MiningUI");
             // This reply is well formed and gives the mine something to collect; the bad body
             // stays waiting for getAllMine.
             replyWith("getMineInfo", R"([1,[{"mineid":0,"isget":1,"rich":2}],10,0,1,1,0])");
             open("MiningUI");
             tap("btn_allGet");
             tap("确定");
         }},
    };
    for (const auto& [func, step] : steps) {
        for (const char* body : badBodies) {
            replyWith(func, body);
            step();
            expectCalm(func, body);
        }
    }
    // The mine plays on.
    openDigMap();
    // From here the sandbox answers for itself, so the map must open as usual.
    problems();
    EXPECT_EQ(screen(), "MineMap");
}

} // namespace
} // namespace ember
