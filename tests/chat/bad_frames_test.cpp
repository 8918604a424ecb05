#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "drive/chat_tap.h"
#include "engine/base/random.h"
#include "features/chat/connection.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Builds frames that are wrong in one way each: lengths, strings, text that is no UTF-8, records that are
/// no objects, kinds that do not exist.
class Mangler {
public:
    explicit Mangler(std::uint64_t seed) : random_(seed) {}

    std::string next() {
        ByteBuffer body;
        const int kinds[] = {1005, 1022, 1024, 1025, 1026, 1027, 1028, 4, 77, -1};
        body.writeInt(kinds[pick(std::size(kinds))]);
        for (int fields = pick(5); fields > 0; --fields) {
            switch (pick(5)) {
            case 0: body.writeInt(random_.between(-100000, 100000)); break;
            case 1: body.writeString(noise(pick(40))); break;
            case 2:
                body.writeString(pick(2) ? "[1,2]" : R"({"channel":"world","content":"x","ts":"-5"})");
                break;
            case 3: body.writeString("\xff\xfe\xc3"); break;
            default: body.append(noise(pick(6))); // a string cut short, or stray bytes
            }
        }
        std::string frame = chat::framed(body);
        if (pick(8) == 0) frame.resize(pick(frame.size())); // cut, to be completed by what follows
        return frame;
    }

private:
    std::size_t pick(std::size_t below) {
        return below == 0 ? 0 : static_cast<std::size_t>(random_.between(0, static_cast<int>(below) - 1));
    }
    std::string noise(std::size_t count) {
        std::string made;
        for (std::size_t i = 0; i < count; ++i) made.push_back(static_cast<char>(random_.between(0, 255)));
        return made;
    }

    Random random_;
};

std::string hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const char each : bytes) {
        text += digits[static_cast<unsigned char>(each) >> 4];
        text += digits[static_cast<unsigned char>(each) & 15];
    }
    return text;
}

/// For a long run, EMBERWATCH_FRAMES sets the frames of each seed and EMBERWATCH_SEED the first of the four
/// seeds, as for the random walks.
int setting(const char* variable, int usual) {
    const char* given = std::getenv(variable);
    return given ? static_cast<int>(Value(given).integer()) : usual;
}

class BadFrames : public ClientTest {};

TEST_F(BadFrames, NeverBreakTheClientAndTheChatComesBack) {
    start("mid");
    // Only the connection under test talks to the server.
    game().services.get<ChatService>().chatSetup(0);
    ChatMemory memory;
    ChatStream stream;
    Lifetime listening;
    Texts speakers;
    ChatConnection connection(kit(), game().user, memory, stream);
    stream.lines.connect(listening, [&](const ChatLine& line) { speakers.push_back(line.sender.name); });
    connection.connectChat();
    wait(0.2);
    const int first = setting("EMBERWATCH_SEED", 1), frames = setting("EMBERWATCH_FRAMES", 150);
    for (int seed = first; seed < first + 4; ++seed) {
        Mangler mangler(static_cast<std::uint64_t>(seed));
        for (int frame = 0; frame < frames; ++frame) {
            drive::chat::sendRaw(*this, hex(mangler.next()));
            if (frame % 10 == 0) wait(0.1);
            if (frame % 1000 == 999) problems();
        }
        wait(6); // a stream that could not be read is begun anew
        problems();
    }
    // A frame cut short leaves the stream waiting for the rest of it. The service's regular check hears
    // nothing, and connects anew.
    connection.checkMyServer();
    wait(ChatConnection::probeWait + 2);
    EXPECT_TRUE(connection.connected());
    speakers.clear();
    drive::chat::send(*this, 1022, R"([20001,"阿强",{"channel":"world","content":[{"msg":"好"}]},1])");
    wait(0.2);
    EXPECT_THAT(speakers, Contains("阿强")) << "the computer players may speak too";
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("错误"))));
    problems();
}

} // namespace
} // namespace ember
