/*
 * Sends commands over a scripted wire and checks where their results end up: with the caller, in
 * an alert, in the log or in an error report. The ping helper sets the answer, sends the command
 * and notes its outcome in events, but the reply arrives only once settle or wait lets time pass.
 * The fixture's lifetime owns the commands and global timers, and renewing it drops what is
 * pending. The last tests cover error reports and the timers themselves.
 */
#include "support/engine_test.h"

namespace ember {
namespace {

class Commands : public KitTest {
protected:
    /// Sends "ping", whose answer is this body.
    void ping(const std::string& body, Command command = {}) {
        wire().reply("ping", body);
        command.name = "ping";
        // A test's own onReply is kept, while onUnanswered is replaced in any case, so unanswered
        // commands always show up in events.
        if (!command.onReply)
            command.onReply = [this](const Reply& reply) { events.push_back("reply " + reply.dump()); };
        command.onUnanswered = [this] { events.push_back("unanswered"); };
        kit.channel.send(lifetime, std::move(command));
    }

    Texts events;
};

TEST_F(Commands, PostTheirFormInOrder) {
    ping("[1,[1]]", {.params = {5, "名 &"}});
    // At account level the form has no uid or uidkey and uses another cmd. Missing params are
    // written as an empty map, {}.
    ping("[1,[1]]", {.accountLevel = true});
    const auto forms = requests();
    EXPECT_EQ(forms[0].form,
              "cmd=c&ver=1.0.1&func=ping&uid=7&uidkey=k%26y&platform=local&param=%5B5%2C%22%E5%90%8D%20%26%"
              "22%5D&lang=zh_cn");
    EXPECT_EQ(forms[1].form, "cmd=g&ver=1.0.1&func=ping&platform=local&param=%7B%7D&lang=zh_cn");
}

TEST_F(Commands, TheEnvelopeDecidesWhatHappens) {
    // Each case gives the body, the event expected and the texts of the alert. The status may be a
    // string, as in the first; an unknown status and a body that isn't JSON stay silent towards
    // the player.
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {R"(["1",[0,"no"]])", R"(reply [0,"no"])", {}},
        {R"([0,"忙"])", "unanswered", {"服务器错误", "服务器错误:忙"}},
        {R"([3,"新版本","https://x"])", "unanswered", {"游戏更新", "新版本"}},
        {"[9]", "unanswered", {}},
        {"<html>", "unanswered", {}},
    };
    for (const auto& [body, event, shown] : cases) {
        ping(body);
        settle();
        // Empties events for the next case while checking this one.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(event)) << body;
        EXPECT_EQ(alert(), shown) << body;
        kit.alerts.closeAlert();
    }
    EXPECT_THAT(logged, Contains("HTTP Response <html>"));
}

TEST_F(Commands, AnUpdatePageOpensOnlyOnTheWeb) {
    Texts opened;
    kit.channel.openUrl.connect(lifetime, [&](const std::string& url) { opened.push_back(url); });
    // The player confirms the update each time, but the file and intent addresses are never passed
    // to openUrl.
    for (const std::string url : {"file:///etc/passwd", "https://example.com/new", "intent://x"}) {
        ping(R"([3,"新版本",")" + url + "\"]");
        settle();
        tap("确定");
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/new"));
}

TEST_F(Commands, AForcedUpdateOutlastsASlowReplyAndAResume) {
    ping(R"([2,"请更新"])");
    ping("[1,[1]]");
    wire().reply("slow", "[1,[1]]");
    wire().delay("slow", 3);
    kit.channel.send(lifetime, {"slow"});
    // The slow reply comes at 3 seconds, between the two waits. Neither that nor the closeAlert
    // after it may remove the forced update for good; it must be back on screen, and confirming it
    // quits.
    wait(2.5);
    EXPECT_THAT(alert(), IsEmpty());
    wait(1);
    kit.alerts.closeAlert();
    EXPECT_THAT(alert(), ElementsAre("游戏更新", "请更新"));
    tap("确定");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Commands, TheLoadingAlertCoversALongWait) {
    // The second value tells whether an alert is up right after sending, the third whether the
    // circle is there 3.1 seconds later. Even with AtOnce the circle is not there at first. The
    // reply at 5 seconds ends the alert in every case.
    for (const auto& [loading, atOnce, later] : {std::tuple(Loading::AfterTwoSeconds, false, true),
                                                 {Loading::AtOnce, true, true},
                                                 {Loading::Never, false, false}}) {
        wire().reply("slow", "[1,[1]]");
        wire().delay("slow", 5);
        kit.channel.send(lifetime, {.name = "slow", .loading = loading});
        EXPECT_EQ(kit.alerts.isShowing(), atOnce);
        EXPECT_FALSE(shows("img_circle"));
        wait(3.1);
        EXPECT_EQ(shows("img_circle"), later);
        wait(2);
        EXPECT_FALSE(kit.alerts.isShowing());
    }
}

TEST_F(Commands, AFailureGoesToTheCallerOrElseToThePlayer) {
    const ErrorHandler note = [this](CommandError kind, const std::string& text) {
        events.push_back(kind == CommandError::Network ? "network" : text);
    };
    wire().drop("lost");
    kit.channel.send(lifetime, {.name = "lost", .loading = Loading::AtOnce, .onError = note});
    // An exception thrown in onReply goes to the command's own onError with the command's name put
    // in front, and then no report is sent.
    ping("[1,[1]]", {.onReply = [](const Reply&) { throw Error("boom"); }, .onError = note});
    settle();
    EXPECT_THAT(events, ElementsAre("network", "Command send ping error boom"));
    EXPECT_FALSE(kit.alerts.isShowing());
    EXPECT_THAT(sent("logreport"), IsEmpty());

    wire().reply("late", "[1,[1]]");
    wire().delay("late", 60);
    kit.channel.send(lifetime, {"late"});
    // With the reply 60 seconds away and no onError given, the command is given up within 15.1
    // seconds and the player is told.
    wait(15.1);
    EXPECT_THAT(alert(), ElementsAre("网络错误", "网络错误，请在流畅的网络环境进行游戏"));
}

TEST_F(Commands, AReplyPastTheBoundIsANetworkFailure) {
    // A list of that many bytes, its last number padded.
    const auto listOf = [](std::size_t bytes) {
        // Leaves room for a last number of two or three digits and the closing brackets. For 10
        // bytes the loop adds one "1,", which gives 6, then two digits and "]]" follow:
        // [1,[1,11]].
        std::string list = "[1,[";
        while (list.size() + 5 < bytes) list += "1,";
        return list + std::string(bytes - list.size() - 2, '1') + "]]";
    };
    const std::size_t bound = Settings().replyBytes;
    ping(listOf(bound));
    // One byte past the bound is enough to turn the reply into a failure.
    ping(listOf(bound + 1));
    settle();
    ASSERT_THAT(events, ElementsAre(testing::StartsWith("reply [1"), "unanswered"));
    EXPECT_THAT(alert(), ElementsAre("网络错误", "网络错误，请在流畅的网络环境进行游戏"));
}

TEST_F(Commands, AReplyIsDroppedWithItsOwner) {
    ping("[1,[1]]", {.loading = Loading::AtOnce});
    // Renewing the lifetime while the reply is under way drops both callbacks, yet the loading
    // alert must still go.
    lifetime.renew();
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(kit.alerts.isShowing());
}

TEST_F(Commands, AnUnreadableAccountReplyIsNotLogged) {
    // The body is cut short and so can't be parsed. Other unreadable bodies are logged, but an
    // account reply may hold a sign-in code.
    ping(R"([1,[1,7,"key","id",["id","sign-in-code")", {.accountLevel = true});
    settle();
    EXPECT_THAT(logged, Not(Contains(HasSubstr("sign-in-code"))));
}

TEST_F(Commands, EachErrorIsReportedOnceAndItsTimerGoesOn) {
    kit.config.isTest = true;
    replyWith("logreport", R"(["3","版本过旧"])");
    int ticks = 0;
    kit.scheduler.scheduleGlobal(lifetime, 1, [&] {
        ++ticks;
        // The same error three times gives a single report, and throwing doesn't stop the timer.
        throw Error("boom");
    });
    wait(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(sent("logreport"), ElementsAre(testing::StartsWith("[\"1.0.1 boom\\nstack traceback:")));
    EXPECT_THAT(text("lbl_error"), testing::StartsWith("1.0.1 boom"));
    EXPECT_THAT(alert(), ElementsAre("错误提示", "版本过旧"));
    tap("btn_restart");
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(Commands, NoReportIsSentBeforeAServerIsChosen) {
    // Without a server there is nowhere to send a report, so the error goes to the log alone.
    kit.session.server.reset();
    kit.errors.reportUncaught(Error("early"));
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_THAT(logged, Contains("early"));
}

TEST_F(Commands, GlobalTimersCountDownAndAllEndAtOnce) {
    kit.scheduler.scheduleGlobalWithTime(
        lifetime, 1, 3, [this](int left) { events.push_back(toText(left)); },
        [this] { events.push_back("done"); });
    // Cancelled before time moves on, so even a delay of zero must not fire.
    kit.scheduler.performWithDelayGlobal(lifetime, 0, [this] { events.push_back("cancelled"); }).cancel();
    wait(10);
    kit.scheduler.scheduleGlobal(lifetime, 1, [this] { events.push_back("global"); });
    scheduleNodeOnce(scene, 1, [this] { events.push_back("node"); });
    // Ends the scheduler's global timers; the one bound to the scene's node still fires.
    kit.scheduler.unscheduleAllGlobal();
    wait(2);
    EXPECT_THAT(events, ElementsAre("2", "1", "0", "done", "node"));
}

} // namespace
} // namespace ember
