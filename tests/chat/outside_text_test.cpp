#include "drive/chat_tap.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Lines that once aborted every client that laid them out: flags, emoji joined into one, skin tones and
/// characters that Unicode leaves unassigned.
const char* const lines[] = {
    "🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳中国加油🇨🇳",
    "一家人👨‍👩‍👧‍👦👩‍❤️‍💋‍👨🏳️‍🌈",
    "点赞👍🏽👍🏿👋🏻🧑🏾‍🚀",
    "孤旗🇨末\uFFFF\uFFFE\U0010FFFF",
};

class OutsideText : public ClientTest {
protected:
    void SetUp() override { start("late"); }

    /// Each line from another player, drawn where the screen's ticker shows the newest.
    void everyLineInTheTicker() {
        for (const char* text : lines) {
            drive::chat::send(
                *this, 1022,
                std::string(R"([20001,"阿强",{"channel":"world","content":[{"msg":")") + text + R"("}]},1])");
            wait(0.2);
            engine().draw();
            // The ticker may shorten a long line.
            EXPECT_TRUE(shown("阿强:" + utf8::encode(utf8::decode(text).substr(0, 1))))
                << screen() << ": " << text;
        }
    }
    bool shown(const std::string& part) {
        const Texts all = texts();
        return std::ranges::any_of(all,
                                   [&](const std::string& each) { return each.find(part) != each.npos; });
    }
};

TEST_F(OutsideText, ShowsInTheTickersTheChatLogAndTheLetter) {
    everyLineInTheTicker();

    tap("img_chatback");
    settle();
    engine().draw();
    for (const char* text : lines) EXPECT_TRUE(shown(text)) << "the chat log: " << text;
    tap("Button_close");
    settle();

    tap("btn_throne");
    wait(1);
    ASSERT_EQ(screen(), "ThroneMap");
    everyLineInTheTicker();

    open("FriendMail");
    for (const char* text : lines) {
        type("edit_letter", text);
        engine().draw();
    }
    EXPECT_TRUE(shown(lines[3]));
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember
