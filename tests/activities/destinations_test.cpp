/*
 * Walks the routes of Destinations and counts in `closed` how often the caller was told to close.
 * A route first checks its gate on the client, then queries the server, and moves on only if the
 * answer allows it.
 */
#include "features/activities/destinations.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "model/guild.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// The daily activeness leads the same ways as the growth tasks, but closes only once the way is clear.
class ActivenessWays : public ClientTest {
protected:
    ActivenessWays() {
        // Destinations takes the game, so it is built only after the client has started.
        start("late");
        chosen.emplace(game(), Destinations::Caller::Activeness, [this] { ++closed; });
    }

    std::optional<Destinations> chosen;
    Destinations& ways() { return *chosen; }
    int closed = 0;
};

TEST_F(ActivenessWays, CloseOnlyAfterTheQuerySucceeded) {
    refuse("getPvp", "赛季已结束");
    ways().arena();
    settle();
    EXPECT_THAT(toasts(), ElementsAre("赛季已结束"));
    EXPECT_EQ(closed, 0);

    refuse("getShopZK", "商城维护中");
    ways().shop();
    settle();
    EXPECT_EQ(screen(), "mainUI");
    EXPECT_EQ(closed, 0);

    // The refusal held for one request; this one gets through and closes the caller.
    ways().shop();
    settle();
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_EQ(closed, 1);
}

TEST_F(ActivenessWays, KeepTheChatToldOfTheGuildAndLearnAnUnknownGuildFirst) {
    const Amount guild = game().user.clubid;
    ASSERT_NE(guild, 0);
    // With 0 the guild is unknown: the route fetches it and stops there, so the player has to
    // choose it again.
    game().user.clubid = 0;
    ways().castleMap();
    settle();
    EXPECT_THAT(commands(), ElementsAre("getMyClub"));
    EXPECT_EQ(game().user.clubid, guild);
    EXPECT_EQ(screen(), "mainUI");
    EXPECT_EQ(closed, 0);

    // A player without a guild is still led to the guild screen.
    replyWith("getMyClub", R"([2,[]])");
    ways().guildHome();
    settle();
    EXPECT_EQ(game().user.clubid, 0);
    EXPECT_EQ(screen(), "clubUI");
    EXPECT_EQ(closed, 1);
}

TEST_F(ActivenessWays, NameTheirOwnGatesAndStayOverTheFirstDarkTower) {
    // One boss and ten levels short, both routes stop without a request.
    game().user.umid = 19;
    game().user.ulv = 20;
    ways().territory();
    ways().furnace(true);
    game().user.umid = 40;
    EXPECT_THAT(toasts(), ElementsAre("通关第20个BOSS开启世界", "人物等级30级开启普通打造"));
    EXPECT_THAT(commands(), IsEmpty());

    replyWith("getDarkTowerInfo", "[2]");
    ways().darkTower();
    settle();
    EXPECT_EQ(screen(), "DarkTower");
    // The screen changes here, yet the caller is not closed.
    EXPECT_EQ(closed, 0);
}

TEST_F(ActivenessWays, SweepOnlyWhatHasBeenBeaten) {
    game().user.umid = 1;
    ways().sweepBoss();
    game().user.umid = 30;
    ways().sweepBoss();
    EXPECT_THAT(toasts(), ElementsAre("击杀第18个BOSS开启BOSS扫荡"));
    EXPECT_TRUE(isOpen("SweepBoss"));
    // Only the second call closed anything.
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace ember
