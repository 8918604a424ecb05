#include "contracts/chat.h"
#include "contracts/home.h"
#include "home_test.h"

namespace ember {
namespace {

/// A vice leader, `late`, in this client, and `mid` in a second client of the same world.
class TwoClients : public GuildHomeTest {
protected:
    TwoClients() : other(drive::Options{.sandbox = &server()}) {
        other.launch();
        other.wire().hold("pve");
    }
    void SetUp() override {
        start("late");
        other.start("mid");
        other.requests();
        midName = other.player().uname;
    }
    void TearDown() override {
        EXPECT_THAT(other.problems(), IsEmpty());
        GuildHomeTest::TearDown();
    }

    /// Runs both clients, so that each hears what the other sent through the chat server.
    void both(double seconds) {
        for (double done = 0; done < seconds; done += 0.05) {
            wait(0.05);
            other.wait(0.05);
        }
    }
    void otherOpensGuild() {
        other.game().services.get<GuildService>().openGuild();
        other.wait(0.1);
    }
    std::vector<std::string> otherTexts() {
        std::vector<std::string> shown;
        for (const auto& each : other.widgets()) shown.push_back(each.text);
        return shown;
    }
    /// The position, from 1, of the request row that names the player.
    std::string rowOf(const std::string& name) {
        for (int row = 1; shows("lbl_name#" + toText(row)); ++row)
            if (text("lbl_name#" + toText(row)).ends_with(name)) return "#" + toText(row);
        throw Error("no request of " + name);
    }

    drive::Driver other;
    std::string midName;
};

TEST_F(TwoClients, TheLeaderAcceptsTheMemberWhoThenSeesTheGuildAndItsChat) {
    otherOpensGuild();
    ASSERT_EQ(other.kit().screens.getCurUIName(), "clubUI");
    other.tap("btn_head#1");
    other.wait(0.1);
    other.tap("btn_apply");
    other.wait(0.1);

    openGuild();
    tap("btn_member");
    tap("btn_apply");
    ASSERT_TRUE(isOpen("ClubApply"));
    tap("btn_agree" + rowOf(midName));
    EXPECT_THAT(texts(), Contains("已同意"));
    kit().dialogs.closeDialog("ClubApply");

    otherOpensGuild();
    EXPECT_EQ(other.kit().screens.getCurUIName(), "clubMember");
    EXPECT_EQ(other.game().user.clubid, sandboxGuild()->cid);
    both(0.5);

    // A guild line of the leader reaches the new member's guild log.
    kit().screens.switchTo(route::MainUI{});
    game().services.get<ChatService>().toggle();
    settle();
    tap("Button_clubChat");
    type("editBox", "欢迎新人");
    tap("Button_send");
    both(0.5);
    other.kit().screens.switchTo(route::MainUI{});
    other.game().services.get<ChatService>().toggle();
    other.wait(0.1);
    other.tap("Button_clubChat");
    other.wait(0.1);
    EXPECT_THAT(otherTexts(), Contains(HasSubstr("欢迎新人")));
    game().services.get<ChatService>().toggle();
    other.game().services.get<ChatService>().toggle();

    // The notice that the leader sets shows to the member after a refresh.
    openGuild();
    tap("btn_setting");
    type("edit_notice", "今晚八点集合");
    tap("btn_save");
    otherOpensGuild();
    EXPECT_THAT(otherTexts(), Contains("公告: 今晚八点集合"));

    // And the member who leaves is gone from the leader's list.
    other.tap("btn_member");
    other.wait(0.1);
    other.tap("btn_exit");
    other.wait(0.1);
    other.tap("btn_yes");
    other.wait(0.1);
    EXPECT_EQ(other.game().user.clubid, 0);
    openGuild();
    tap("btn_member");
    tap("btn_group#3");
    EXPECT_THAT(texts(), Not(Contains(midName)));
}

} // namespace
} // namespace ember
