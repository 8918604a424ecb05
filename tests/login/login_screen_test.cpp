/*
 * Covers what the title shows before a game begins: the choice of server, the sign-in form,
 * announcements, the hidden way to the test servers and the choice of language. Server lists and
 * answers are queued on the simulated wire before the step that asks for them, whether that is the
 * first wait, a launch or a tap. Some tests fill the store first to play a returning user, others
 * launch again to see what was remembered.
 */
#include <filesystem>

#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "features/login/language_dialog.h"
#include "title_test.h"

namespace ember {
namespace {

using testing::StartsWith;

class LoginScreenTest : public TitleTest {
protected:
    // Sets the password of the hidden switch; tests on plain `TitleTest` run without one.
    LoginScreenTest() : TitleTest({.settings = {.testPassword = "opensesa"}}) {}

    /// The next server list holds servers of these numbers, each named "S" and its number.
    void listServers(std::initializer_list<int> numbers) {
        Value::List servers;
        for (const int each : numbers)
            servers.push_back(Value::map({{"index", toText(each)},
                                          {"name", "S" + toText(each)},
                                          {"url", "sandbox/game"},
                                          {"state", each}}));
        wire().reply("serverlist", Value::map({{"serverlist", Value::list(servers)}}).dump());
    }
};

TEST_F(LoginScreenTest, TheFirstStartChoosesAndRemembersTheNewestServer) {
    listServers({3, 2, 1});
    reachTitle();
    EXPECT_EQ(text("lbl_serverName"), "S3");
    EXPECT_EQ(text("lbl_ver"), "Ver. 1.0.1");
    // The choice is stored at once, without a login.
    EXPECT_EQ(engine().store.get("server_id"), "3");
    EXPECT_EQ(engine().store.get("hasLoginRecent"), "1");
}

TEST_F(LoginScreenTest, TheLabelFlipsBetweenTheRecentAndTheNewestServer) {
    engine().store.set("hasLoginRecent", "1");
    engine().store.set("server_id", "1");
    listServers({3, 2, 1});
    reachTitle();
    // Each tap swaps the chosen server with the offered one, so the third round is back at the
    // first.
    for (const auto& [chosen, offer] :
         {std::pair{"S1", "最新服:S3"}, {"S3", "最近登录:S1"}, {"S1", "最新服:S3"}}) {
        EXPECT_EQ(text("lbl_serverName"), chosen);
        EXPECT_EQ(text("lbl_isnew"), offer);
        tap("img_isnew");
    }
}

TEST_F(LoginScreenTest, AServerOfTheListIsPlayedOnUntilItIsNoLongerListed) {
    listServers({3, 2, 1});
    signIn("mid");
    tap("img_select");
    EXPECT_THAT(texts(), Contains("无").Times(2));
    EXPECT_EQ(picture("img_state#2"), "res/ui/images2/img_198.png");
    EXPECT_EQ(picture("img_state#3"), "res/ui/images2/img_197.png");
    tap("btn_server2");
    tap("S2");
    EXPECT_FALSE(isOpen("LoginServer"));
    tap("login_button");
    // The last argument is the number of the chosen server, 2.
    EXPECT_THAT(sent("loginAccountRW"), ElementsAre(R"(["local","mid","pw",2])"));
    EXPECT_EQ(engine().store.get("server_id"), "2");

    wait(3);
    // Has to be queued before leaving the game, as the way back to the title asks for the list
    // again. Server 2 is missing from it, so the stored choice gives way to the newest.
    listServers({5, 4});
    game().services.get<ShellService>().doExitGame();
    reachTitle();
    EXPECT_EQ(text("lbl_serverName"), "S5");
    EXPECT_EQ(text("lbl_loginname"), "mid");
}

TEST_F(LoginScreenTest, WithoutAServerNothingGoesOn) {
    listServers({});
    reachTitle();
    tap("login_button");
    tap("img_name");
    EXPECT_THAT(toasts(), ElementsAre("请选择服务器", "请选择服务器"));
    EXPECT_EQ(kit().session.languageType, "zh_tw");

    // A list without servers is an error, yet the flag beside it still has to be read.
    wire().reply("serverlist", R"({"noOpenCDK":true})");
    launch();
    wait(0.5);
    EXPECT_THAT(problems(), Contains("error: invalid server list"));
    EXPECT_FALSE(isOpen("LoginAccount"));
    EXPECT_TRUE(client().services.get<LoginService>().hidesGiftCodes());
    launch();
}

TEST_F(LoginScreenTest, ALongNameIsCutBetweenCharacters) {
    // Six characters of three bytes each in UTF-8: the last four are kept, and a cut by bytes
    // could leave a broken one in front.
    engine().store.set("login_name", "一二三四五六");
    reachTitle();
    EXPECT_EQ(text("lbl_loginname"), "三四五六");
}

TEST_F(LoginScreenTest, ShowsTheAnnouncement) {
    // The texts are joined in order and the 7, which is no entry, is skipped. The server's index
    // comes back below as sid=4.
    wire().reply("serverlist",
                 R"({"news":[{"text":"开服"},7,{"text":"了"}],"serverlist":[{"index":4,"url":"x"}]})");
    wait(0.5);
    EXPECT_EQ(text("rich_report"), "开服了");
    reachTitle();
    wire().reply("servernews", R"({"news":[{"text":"维护"}]})");
    tap("btn_new");
    EXPECT_THAT(wire().sent.back().url,
                HasSubstr("?func=servernews&platform=local&ver=1.0.1&installedVersion=1.0.1&sid=4"));
    EXPECT_EQ(text("rich_report"), "维护");
    tap("btn_close");

    // News without entries opens no empty dialog; the button leads to the event notice instead.
    wire().reply("servernews", R"({"news":""})");
    tap("btn_new");
    EXPECT_FALSE(isOpen("InfoDialog"));
    EXPECT_TRUE(isOpen("NoticeEvent") || wasAskedFor("NoticeEvent"));
}

TEST_F(LoginScreenTest, TheHiddenSwitchLeadsToTheTestServers) {
    reachTitle();
    kit().config.isTest = false;
    // The field is hidden before each of the five taps, so it is the fifth that reveals it; later
    // taps submit what was typed.
    for (int taps = 0; taps < 5; ++taps) {
        EXPECT_FALSE(shows("txt_password"));
        tap("lbl_ver");
    }
    type("txt_password", "wrong");
    tap("lbl_ver");
    EXPECT_THAT(alert(), IsEmpty());
    type("txt_password", "opensesa");
    tap("lbl_ver");
    EXPECT_THAT(alert(), ElementsAre("调试", "是否切换至测试服列表？"));
    // Makes the request after the confirmation the first one recorded, which is the one checked
    // below.
    forgetRequests();
    tap("btn_yes");
    EXPECT_THAT(wire().sent.at(0).url, StartsWith("sandbox/k47/serverconfig_dev.php?func=serverlist"));
}

TEST_F(TitleTest, AnUnsetTestPasswordMatchesNothing) {
    reachTitle();
    // Five taps reveal the field and the sixth submits it with nothing typed, which must not count
    // as equal to a password that was never set.
    for (int taps = 0; taps < 6; ++taps) tap("lbl_ver");
    EXPECT_THAT(alert(), IsEmpty());
}

TEST_F(TitleTest, TheFormRefusesThenSignsInAndRemembers) {
    wait(0.5);
    type("pnl_username", "mid");
    tap("btn_login");
    // Queued after the first press, which is refused on the spot for want of a password and sends
    // nothing.
    refuse("loginAccount", "密码错误");
    type("pnl_password", "hunter2");
    tap("btn_login");
    EXPECT_THAT(toasts(), ElementsAre("请输入用户名和密码", "密码错误"));
    // An answer that cannot be read and repeats the password: whatever is logged about it must
    // leave the password out, as checked at the end.
    wire().reply("loginAccount", "Fatal error near hunter2");
    tap("btn_login");
    EXPECT_THAT(alert(), ElementsAre("网络错误", "网络错误，请在流畅的网络环境进行游戏"));
    tap("确定");
    tap("btn_login");
    EXPECT_FALSE(isOpen("LoginAccount"));
    EXPECT_EQ(text("lbl_loginname"), "local");

    forgetRequests();
    launch();
    wait(0.5);
    // The new start signs in by itself from what was stored.
    EXPECT_THAT(sent("loginAccount"), ElementsAre(R"(["local","mid","hunter2"])"));
    EXPECT_FALSE(isOpen("LoginAccount"));

    EXPECT_THAT(logged, Not(Contains(HasSubstr("hunter2"))));
    // The password was just sent from storage, yet its plain text may stand in no file of the data
    // folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine().dataFolder))
        EXPECT_THAT(readFile(file.path()).value_or(""), Not(HasSubstr("hunter2")));
}

TEST_F(TitleTest, ASignInWithoutAReadableAnswerIsTold) {
    // In turn: a server error; a failed status whose body would be readable; bytes that are no
    // text; and brackets nested 100000 deep, which a parser that recurses without a limit could
    // not survive.
    const HttpResponse answers[] = {{500, ""},
                                    {404, R"([1,[1]])"},
                                    {200, "\x8f\x01\xff{\"\x9c"},
                                    {200, std::string(100000, '[') + std::string(100000, ']')}};
    wait(0.5);
    type("pnl_username", "mid");
    type("pnl_password", "pw");
    for (const auto& answer : answers) {
        wire().meddle = [&](const drive::SentRequest& request, HttpResponse& response, double&) {
            if (request.func == "loginAccount") response = answer;
        };
        tap("btn_login");
        EXPECT_THAT(alert(), ElementsAre("网络错误", "网络错误，请在流畅的网络环境进行游戏"))
            << answer.status;
        tap("确定");
        EXPECT_TRUE(isOpen("LoginAccount"));
    }
    // The lambda refers to the loop's variable and must not outlive the loop.
    wire().meddle = nullptr;
    tap("btn_login");
    EXPECT_FALSE(isOpen("LoginAccount"));
    EXPECT_EQ(sent("loginAccount").size(), std::size(answers) + 1);
}

TEST_F(TitleTest, ALanguageChosenAtTheTitleRestartsTheLogin) {
    // Closing the dialog is a choice as well: it gives en_us even though the round before set
    // zh_tw.
    for (const auto& [button, language] : {std::pair{"btn_language2", "zh_tw"}, {"btn_close", "en_us"}}) {
        reachTitle();
        // A file that names its language shows which language's folder the resources are read from
        // after the change.
        writeFileAtomically(kit().config.downloadDir + "/res/" + language + "/mark", language);
        kit().dialogs.showDialog(route::Language{.fromLogin = true});
        tap(button);
        EXPECT_EQ(kit().session.languageType, language);
        EXPECT_EQ(engine().store.get("language"), language);
        EXPECT_EQ(engine().resources.read("mark"), language);
        EXPECT_FALSE(isOpen("Language"));
        EXPECT_TRUE(isOpen("LoginAccount"));
    }
}

} // namespace
} // namespace ember
