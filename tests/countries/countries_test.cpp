/*
 * Plays the choice of a country: founding one while kings are missing, joining one later, and
 * moving on from the country's own screen. The states given to choose decide which of the two the
 * screen offers, and a tap leads through a question to a command, whose answer opens CvcMember or
 * leaves the screen as it is. HeardChat stands in for the real chat, so the tests can check what
 * the chat is told after success and that it hears nothing after a refusal.
 */
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Hears what the chat would tell its server of the player's country.
class HeardChat final : public ChatService {
public:
    explicit HeardChat(std::vector<std::pair<int, int>>& told) : told_(told) {}
    void updateCvc(int country, int memberClass) override { told_.emplace_back(country, memberClass); }

private:
    // Belongs to the fixture, as the service itself is created and held by the game's services.
    std::vector<std::pair<int, int>>& told_;
};

class Countries : public ClientTest {
protected:
    Countries() {
        start("late");
        // Comes after start, because the game and its services must exist before the chat can be
        // replaced.
        game().services.provide<ChatService, HeardChat>(toldChat);
    }

    void choose(std::vector<Amount> states) {
        kit().screens.switchTo(route::CvcUI{std::move(states)});
        settle();
    }

    std::vector<std::pair<int, int>> toldChat;
};

TEST_F(Countries, WhileAKingIsMissingAFoundedCountryIsRefusedAndTheLastIsFounded) {
    // The sandbox's computer players have founded the first five; the player founds the sixth, 魏.
    choose({1, 1, 1, 1, 1, 0, 0, 0});
    EXPECT_EQ(text("lbl_tips"), "选择您要创建的国家:");
    EXPECT_TRUE(shows("lbl_cost"));
    EXPECT_EQ(picture("btn_country1"), "res/ui/button2/btn_44_1.png");
    EXPECT_EQ(picture("btn_country6"), "res/ui/button2/btn_49.png");

    tap("btn_country1");
    // The refusal comes from the client itself: two toasts, and no question to confirm.
    EXPECT_THAT(toasts(), ElementsAre("该国已被创建", "还有国家没有国王尚不能加入国家"));
    EXPECT_THAT(alert(), IsEmpty());

    tap("btn_country6");
    EXPECT_THAT(alert(), ElementsAre("创建国家", "是否创建魏国,并成为国王"));
    tap("btn_yes");
    // The sixth button stands for the id 1006, the same id that the chat is told below together
    // with the class 1000 of a king.
    EXPECT_THAT(sent("creatCountry"), ElementsAre("[1006]"));
    EXPECT_THAT(toasts(), Contains("创建国家成功"));
    EXPECT_EQ(screen(), "CvcMember");
    EXPECT_THAT(toldChat, ElementsAre(std::pair{1006, 1000}));
    EXPECT_EQ(text("lbl_class"), "国王");
    EXPECT_EQ(text("lbl_king"), game().user.uname);
    EXPECT_EQ(picture("img_country"), "res/ui/images2/img_151.png");
}

TEST_F(Countries, OnceAllAreFoundedAnyCountryIsJoined) {
    choose({1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(text("lbl_tips"), "选择您要加入的国家:");
    EXPECT_EQ(text("lbl_action"), "加入国家");
    EXPECT_FALSE(shows("lbl_cost"));
    // The sandbox still misses three kings, so it refuses; the screen stays.
    tap("btn_country2");
    EXPECT_THAT(alert(), ElementsAre("加入国家", "是否加入楚"));
    tap("btn_yes");
    EXPECT_THAT(sent("joinCountry"), ElementsAre("[1002]"));
    EXPECT_THAT(toasts(), Contains("还有国家没有国王尚不能加入国家"));
    EXPECT_EQ(screen(), "CvcUI");
    EXPECT_THAT(toldChat, IsEmpty());

    // Replaces the sandbox's refusal with a success, so the same taps now lead to the member
    // screen. State 1 is shown as the lowest title and is passed to the chat as the class.
    replyWith("joinCountry", R"([1,{"cid":1002,"gold":500},"铁血战神",{"state":1,"mark":7}])");
    tap("btn_country2");
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("加入国家成功"));
    EXPECT_EQ(screen(), "CvcMember");
    EXPECT_THAT(toldChat, ElementsAre(std::pair{1002, 1}));
    EXPECT_EQ(text("lbl_class"), "庶民");
    EXPECT_EQ(text("lbl_gold"), "500");
    EXPECT_EQ(text("lbl_mark"), "7");
}

TEST_F(Countries, TheHubShowsItsCountryAndOpensTheWars) {
    kit().screens.switchTo(
        route::CvcMember{{.cid = 1008, .gold = 9000, .kingName = "铁血战神", .state = 100, .mark = 3}});
    settle();
    EXPECT_EQ(picture("img_country"), "res/ui/images2/img_153.png");
    EXPECT_EQ(text("lbl_country"), "周");
    EXPECT_EQ(text("lbl_class"), "将军");

    // Cleared here and again before the next button, so that commands lists just what the
    // following taps ask for.
    forgetRequests();
    tap("btn_king");
    EXPECT_TRUE(wasAskedFor("CvcThrone"));
    // The war of the flocks has begun in the sandbox, so its state is read next.
    tap("btn_flock");
    EXPECT_THAT(commands(), ElementsAre("wvwStartTime", "getWvwInfo"));
    EXPECT_TRUE(wasAskedFor("CvcFlock"));
    forgetRequests();
    tap("btn_steal");
    EXPECT_THAT(commands(), ElementsAre("getStealInfo", "getStealLogId"));
    EXPECT_TRUE(wasAskedFor("CvcSteal"));

    // The emperor's refusal is not mentioned; the others show the server's message.
    wait(3);
    refuse("king2Info", "未到时间");
    tap("btn_emperor");
    refuse("getHuninfo", "匈奴已退");
    tap("btn_huns");
    // Both requests were refused, but a single toast appears, the one for btn_huns.
    EXPECT_THAT(toasts(), ElementsAre("匈奴已退"));
}

} // namespace
} // namespace ember
