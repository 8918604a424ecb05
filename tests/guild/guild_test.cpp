/*
 * Plays the guild entry against the sandbox server and checks that the client's guild model, the
 * user's guild id and post, the requests sent and what the chat is told agree. A typical test logs
 * in through the fixture, changes a field or prepares a reply, opens the guild building and then
 * reads the model. The fixture puts in a recording chat service after each login, and one test
 * goes around it to watch the real frames. The last test needs no client and checks how news lines
 * are sorted and worded.
 */
#include "contracts/guild.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "drive/chat_tap.h"
#include "model/guild.h"
#include "model/user.h"
#include "sandbox/chat/server.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/population.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Hears what the chat would tell its server of the player's guild.
class HeardChat final : public ChatService {
public:
    explicit HeardChat(std::vector<Amount>& told) : told_(told) {}
    void updateClub(Amount clubid) override { told_.push_back(clubid); }

private:
    // Belongs to the fixture, so tests read what was told without looking up the service.
    std::vector<Amount>& told_;
};

class Guild : public ClientTest {
protected:
    /// Logs in, after leaving the game of the account before.
    void start(const std::string& account) {
        // False only on the first call in a test, so a second account begins by leaving the first
        // one's game.
        if (std::exchange(started_, true)) {
            game().services.get<ShellService>().doExitGame();
            settle();
        }
        ClientTest::start(account);
        // Provided after the login, so what the chat is told during entry is not recorded, and
        // anew each time, since the services belong to the game.
        game().services.provide<ChatService, HeardChat>(toldChat);
        // Drops the login's own requests, so that later checks see only what the test caused.
        forgetRequests();
    }

    /// Taps the guild building of the home screen, wherever the ground has scrolled.
    void openGuild() {
        kit().screens.switchTo(route::MainUI{});
        settle();
        drag({20, 900}, {630, 900});
        // If less than 200 of the building's width is in view after the first drag, the ground is
        // pulled the other way before the tap.
        if (!shows("img_cvc") || widget("img_cvc").inView.width < 200) drag({630, 900}, {20, 900});
        tap("img_cvc");
        settle();
    }

    // Zero for a player without a guild, the same value that the client's clubid holds then.
    Amount sandboxGuild() {
        const sandbox::Guild* guild = sandbox::guildOf(server().realm, player());
        return guild ? guild->cid : 0;
    }

    GuildModel& model() { return game().guild; }
    GuildService& guilds() { return game().services.get<GuildService>(); }

    std::vector<Amount> toldChat;

private:
    bool started_ = false;
};

TEST_F(Guild, EntryFillsOnlyTheMirrors) {
    // Account, whether it has a guild, and the postid expected after entry.
    const std::tuple<const char*, bool, int> accounts[] = {{"late", true, 100}, {"mid", false, 0}};
    for (const auto& [account, member, post] : accounts) {
        start(account);
        EXPECT_EQ(game().user.clubid, member ? sandboxGuild() : 0) << account;
        EXPECT_NE(game().user.clubid == 0, member) << account;
        EXPECT_EQ(game().user.postid, post) << account;
        EXPECT_FALSE(model().myclub || model().sysclub || model().info) << account;
        EXPECT_TRUE(model().clubs.empty()) << account;
    }
}

TEST_F(Guild, OpeningFindsTheGuildOrTheList) {
    start("late");
    openGuild();
    EXPECT_THAT(sent("getMyClub"), ElementsAre("[" + toText(game().user.zhanli) + "]"));
    EXPECT_EQ(screen(), "clubMember");
    ASSERT_TRUE(model().myclub && model().sysclub && model().info);
    EXPECT_EQ(model().sysclub->cname, "烈焰军团");
    EXPECT_EQ(model().sysclub->hname, "北境之狼");
    EXPECT_EQ(model().myclub->post, Post::ViceLeader);
    EXPECT_EQ(model().info->size(), 3);
    EXPECT_THAT(toldChat, IsEmpty()) << "the chat server knew the guild from the entry";

    start("mid");
    openGuild();
    EXPECT_EQ(screen(), "clubUI");
    EXPECT_FALSE(model().myclub);
    ASSERT_EQ(model().clubs.size(), sandbox::allGuilds(server().realm).size());
    EXPECT_EQ(model().clubs[1].zhanli, 20000);
    EXPECT_EQ(model().unfold, std::vector<bool>(model().clubs.size(), false));
    EXPECT_THAT(toldChat, IsEmpty());
}

TEST_F(Guild, TheChatServerHearsTheNewGuildOnTheSocket) {
    // The base login leaves the game's own chat service in place, so the message really goes out
    // on the socket.
    ClientTest::start("late");
    // Reading the frames once discards those of the login.
    drive::chat::frames(*this);
    // An id that differs from the sandbox's makes the coming reply a change, and only a change is
    // told.
    game().user.clubid = 5;
    openGuild();
    std::vector<sandbox::Json> told;
    for (const auto& [uid, frame] : drive::chat::frames(*this)) {
        if (frame.kind == 19) told.push_back(frame.fields);
    }
    // A matching frame holds the player's uid and then the guild id, and exactly one may arrive.
    EXPECT_THAT(told, ElementsAre(sandbox::Json::array({game().user.uid, sandboxGuild()})));
}

TEST_F(Guild, TheChatHearsOfEveryOtherGuild) {
    start("late");
    // With the true id left in place nothing would be told, as the opening test shows.
    game().user.clubid = 5;
    openGuild();
    EXPECT_THAT(toldChat, ElementsAre(sandboxGuild()));
    EXPECT_EQ(game().user.clubid, sandboxGuild());

    // A leading 2 brings the list of guilds, here empty, instead of the player's own guild.
    replyWith("getMyClub", "[2,[]]");
    openGuild();
    EXPECT_THAT(toldChat, ElementsAre(sandboxGuild(), 0)) << "a removed player's guild is none";
    EXPECT_EQ(game().user.clubid, 0);
    EXPECT_EQ(game().user.postid, 100) << "the post changes only when the guild home shows";
    EXPECT_FALSE(model().sysclub);
}

TEST_F(Guild, PostsOtherThanTheTwoLeadersCountAsMembers) {
    // Only 100 and 1000 name a leader; neighbours such as 999 fall back to Member.
    const std::tuple<Amount, Post, std::string_view> posts[] = {
        {1, Post::Member, "会员"}, {100, Post::ViceLeader, "副会长"}, {1000, Post::Leader, "会长"},
        {0, Post::Member, "会员"}, {5, Post::Member, "会员"},         {999, Post::Member, "会员"}};
    for (const auto& [state, post, name] : posts) {
        EXPECT_EQ(postOf(state), post) << state;
        EXPECT_EQ(postName(postOf(state)), name) << state;
    }
    // Numbers arrive as text here: state "7" is no leader's post, so it counts as Member and gives
    // postid 1, while cid "31" is read as 31. The reply is set before the login because entry
    // itself asks for the guild.
    replyWith("getMyClub", R"([1, {"state": "7"}, {"cid": "31"}, []])");
    start("mid");
    EXPECT_EQ(game().user.clubid, 31);
    EXPECT_EQ(game().user.postid, 1);
}

TEST_F(Guild, HasClubLoadsOnlyWhatIsMissing) {
    start("late");
    guilds().hasClub();
    settle();
    EXPECT_EQ(sent("getMyClub").size(), 1);
    ASSERT_TRUE(model().sysclub);
    EXPECT_EQ(model().sysclub->cid, sandboxGuild());

    // The id is cleared but the loaded guild stays in the model, and that is enough to keep
    // hasClub from asking again.
    game().user.clubid = 0;
    forgetRequests();
    guilds().hasClub();
    settle();
    EXPECT_THAT(sent("getMyClub"), IsEmpty()) << "even after the player has left";
}

TEST_F(Guild, ReloadingCallsBackOnlyForAMember) {
    start("late");
    int called = 0;
    guilds().reloadInfo({lifetime, [&] { ++called; }});
    settle();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(model().myclub);

    replyWith("getMyClub", "[2,[]]");
    guilds().reloadInfo({lifetime, [&] { ++called; }});
    settle();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(model().myclub);
    EXPECT_EQ(screen(), "clubUI");
}

TEST_F(Guild, TheNextAccountStartsWithoutTheOldGuild) {
    start("late");
    openGuild();
    ASSERT_TRUE(model().sysclub);
    // This first leaves the game of late, so the checks find whether any of its guild survives the
    // change of account.
    start("mid");
    EXPECT_FALSE(model().myclub || model().sysclub || model().info);
    EXPECT_EQ(model().donate, 0);
    EXPECT_TRUE(model().clubs.empty());
}

TEST_F(Guild, ARefusalOrAReplyThatDoesNotFitChangesNothing) {
    start("late");
    openGuild();
    const Amount clubid = game().user.clubid;
    // A leading 0 is a refusal whose message must be shown. The other two claim success but hold a
    // text where the guild record belongs, or 7 where the last list belongs, and must be reported
    // as problems.
    const std::pair<const char*, std::string> replies[] = {
        {"[0,\"公会维护中\"]", "公会维护中"}, {"[1,\"oops\",[]]", ""}, {"[1,{},7]", ""}};
    for (const auto& [body, message] : replies) {
        // Toasts and problems of earlier rounds are cleared, so the checks below see what this
        // reply caused.
        kit().messages.purgeMessages();
        problems();
        replyWith("getMyClub", body);
        openGuild();
        if (message.empty()) {
            EXPECT_THAT(problems(), Not(IsEmpty())) << body;
        } else {
            EXPECT_THAT(toasts(), Contains(message)) << body;
        }
        ASSERT_TRUE(model().sysclub) << body;
        EXPECT_EQ(model().sysclub->cname, "烈焰军团") << body;
        EXPECT_EQ(game().user.clubid, clubid) << body;
    }
}

TEST_F(Guild, TheChatServerRoutesByTheSameGuilds) {
    start("late");
    // Finds a computer player by name and asks the chat room which guild it counts that player in.
    const auto clubOf = [this](const std::string& uname) {
        return server().chat->room.clubOf(sandbox::computerNamed(server().realm, uname));
    };
    EXPECT_EQ(server().chat->room.clubOf(player().uid), sandboxGuild());
    EXPECT_EQ(clubOf("北境之狼"), sandboxGuild());
    EXPECT_NE(clubOf("风起云涌"), 0);
    EXPECT_NE(clubOf("风起云涌"), sandboxGuild());
    EXPECT_EQ(clubOf("桃花朵朵"), 0);

    start("mid");
    EXPECT_EQ(server().chat->room.clubOf(player().uid), 0);
}

} // namespace
} // namespace ember

namespace ember {
namespace {

// The number in each entry works as an age: the expected order is 5, 20, 90, 300, smallest first.
// The kind party has no wording and yields an empty line rather than being dropped.
TEST(GuildNews, EachKindHasItsLineAndTheNewestComesFirst) {
    const Lang tr;
    const std::vector<ClubNewsEntry> news = {{"attack2", "铁血战神", "", 300},
                                             {"join", "小桥流水", "", 20},
                                             {"attack1", "风起云涌", "月下独酌", 90},
                                             {"party", "无名小卒", "", 5}};
    Texts lines;
    for (const auto& each : newestFirst(news)) lines.push_back(newsLine(tr, each));
    EXPECT_THAT(lines, ElementsAre("", "小桥流水 加入了公会", "风起云涌 正在攻击成员 月下独酌",
                                   "铁血战神 正在攻击我们的城堡"));
}

} // namespace
} // namespace ember
