/*
 * Checks how the player information from the server is copied into the user, and what follows from
 * a copy. copy() wraps the given fields in a reply for the current player and runs sync(), which
 * fetches and settles, so the checks after it read the finished state. The later tests leave the
 * copy behind and cover rewards booked in the client, the guide marks and the partner discount.
 */
#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"
#include "shell/shell_test.h"

namespace ember {
namespace {

class PlayerSyncTest : public ShellTest {
protected:
    // The uid must be the session's own, or the information is not taken over. A field left out of
    // the text counts as 0 after the copy.
    void copy(const std::string& fields) {
        replyWith("getUinfo", R"([1, "", {"uid": )" + toText(game().user.uid) + ", " + fields + "}]");
        sync();
    }
};

TEST_F(PlayerSyncTest, CopiesNumbersAndNumericTextsAndZeroesWhatIsMissing) {
    start("mid");
    // ucoin is too large for 32 bits, and pvb is a text that holds no number.
    copy(R"("ulv": "30", "ucoin": "9000000000", "ug": 12, "uname": "阿青", "sex": "2", "nowchid": "4",
            "showhpmp": 0, "sellstar2": "1,0,0,1", "guide": 3, "vip": "7", "rename": "1", "pvb": "none")");

    const User& user = game().user;
    EXPECT_EQ(user.uname, "阿青");
    EXPECT_EQ(user.sellstar2, "1,0,0,1");
    EXPECT_TRUE(user.rename);
    // The last two zeros have different causes: "none" can't be read as a number, and bag isn't in
    // the reply.
    EXPECT_THAT((std::array{user.usex, user.uCheng, user.showHpMpValue, user.newPlayerGuideStage, user.pvb,
                            user.bag}),
                ElementsAre(2, 4, 0, 3, 0, 0));
    shell().setMainHeaderVisible(true);
    EXPECT_THAT(texts(), IsSupersetOf({"9000000000", "12", "等级：30级", "V7"}));

    // A failed fetch keeps the last copy and tells the player nothing.
    refuse("getUinfo", "busy");
    sync();
    EXPECT_EQ(user.ug, 12);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(PlayerSyncTest, InformationOfAnotherPlayerOrOfNoneKeepsTheSession) {
    start("mid");
    const Amount uid = game().user.uid;
    // A uid of 0 or 42 is reported as a problem, while a reply without a uid is passed over
    // quietly. None of the three may touch the uid of the user or of the session.
    for (const auto& [wrong, isProblem] : {std::pair{R"({"uid": 0, "ulv": 31})", true},
                                           {R"({"ulv": 31})", false},
                                           {R"({"uid": 42, "ulv": 31})", true}}) {
        replyWith("getUinfo", std::string(R"([1, "", )") + wrong + "]");
        sync();
        EXPECT_EQ(game().user.uid, uid) << wrong;
        EXPECT_EQ(kit().session.uid, uid) << wrong;
        EXPECT_EQ(problems().size(), isProblem ? 1u : 0u) << wrong;
    }
    // A further fetch must still find the player logged in, so the wrong replies have not ended
    // the session.
    game().ledger.loadUinfo();
    settle();
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("登录已失效"))));
}

TEST_F(PlayerSyncTest, AChangeOfLevelSetsOffWhatBelongsToIt) {
    start("mid");
    // The steps build on each other, so their order matters. The fall to 14 sets nothing off, but
    // it is the level from which the rise to 16 is counted. Reaching 25 also marks a new skill,
    // going on to 40 does not.
    const struct {
        int level;
        Texts calls;
        std::size_t refreshes;
    } steps[] = {{30, {}, 0},
                 {14, {}, 0},
                 {16, {"level 14 to 16"}, 1},
                 {25, {"new skill", "level 16 to 25"}, 1},
                 {40, {"level 25 to 40"}, 1}};
    for (const auto& step : steps) {
        // Drops the requests of the step before, so that refreshes counts for one step alone.
        forgetRequests();
        copy("\"ulv\": " + toText(step.level));
        EXPECT_EQ(calls(), step.calls) << step.level;
        EXPECT_EQ(sent("lvrefresh").size(), step.refreshes) << step.level;
        EXPECT_THAT(sent("UError"), IsEmpty());
        // The bounds of experience follow the level on every step, the fall included.
        EXPECT_EQ(game().user.ulvExpMin, client().tables.cfgUserlv[step.level]["allexp"].whole());
        EXPECT_EQ(game().user.ulvExpMax, client().tables.cfgUserlv[step.level]["maxexp"].whole());
    }
}

TEST_F(PlayerSyncTest, TheFirstCopyReportsTheFirstMissingTable) {
    onGame = [this](GameParts&) {
        client().tables.cfgMap = Table("cfg_map");
        client().tables.cfgUserlv = Table("cfg_exp");
    };
    Driver::start("mid");

    // Two tables are empty but one report is sent. The upper bound ends at 240 although the level
    // table has no row to give it.
    EXPECT_THAT(sent("UError"), ElementsAre("[2]"));
    EXPECT_EQ(game().user.ulvExpMax, 240);
}

TEST_F(PlayerSyncTest, RewardsChangeTheCurrenciesAndExperienceAsksAtTheBound) {
    start("mid");
    // A copy, not a reference, since the calls below change the user.
    const User before = game().user;
    shell().setMainHeaderVisible(true);
    game().items.addItem(item::coins, 500);
    game().items.addItem(item::diamonds, 7);
    // Stops one point below the bound, so nothing is fetched yet. The single point added at the
    // end reaches ulvExpMax and makes the client ask for the player information.
    game().items.addItem(item::experience, before.ulvExpMax - before.uexp - 1);
    game().ledger.addUserJinghua(40);

    EXPECT_EQ(game().user.ucoin, before.ucoin + 500);
    EXPECT_EQ(game().user.ug, before.ug + 7);
    EXPECT_EQ(game().items.getItemCount(item::stones), 40);
    EXPECT_EQ(text("lbm_coin"), toText(before.ucoin)) << "the header waits for its own refresh";
    EXPECT_THAT(sent("getUinfo"), IsEmpty());

    game().ledger.addUserExp(1);
    EXPECT_THAT(sent("getUinfo"), ElementsAre("{}"));
}

TEST_F(PlayerSyncTest, TheBossGuideStartsOnceAndOtherKeysDoNothing) {
    start("mid");
    shell().setGuide("partner");
    shell().showGuide("skill");
    EXPECT_THAT(commands(), IsEmpty());

    // With true, the view of "club" is sent to the server, as the last check shows, but the guide
    // itself isn't asked for.
    shell().showGuide("club", true);
    EXPECT_FALSE(wasAskedFor("Guide"));
    shell().setGuide("boss");
    EXPECT_TRUE(wasAskedFor("Guide"));
    EXPECT_TRUE(shell().checkGuideIcon("battle"));
    EXPECT_THAT(calls(), ElementsAre("badge quickbattle"));

    settle();
    shell().setGuide("boss");
    shell().showGuide("club");
    // One entry for each key: the second round for "boss" and "club" sends nothing more.
    EXPECT_THAT(sent("viewGuide"), ElementsAre("[\"club\"]", "[\"boss\"]"));
}

TEST_F(PlayerSyncTest, TheDiscountIsKeptInTenths) {
    start("mid");
    int answered = 0;
    // "85" gives 85 / 10 = 8, the rest being dropped. The refusal keeps the value before it, so it
    // has to follow a reply that set one. A reply without a value gives 10, the full price.
    for (const auto& [reply, tenths] : {std::pair{"[1, \"85\"]", 8}, {"[0, 30]", 8}, {"[1]", 10}}) {
        replyWith("discount", reply);
        shell().discount(lifetime, [&] { ++answered; });
        settle();
        EXPECT_EQ(game().user.partnerDiscount, tenths) << reply;
    }
    // Three replies but two answers: the refused request doesn't run the callback.
    EXPECT_EQ(answered, 2);
}

} // namespace
} // namespace ember
