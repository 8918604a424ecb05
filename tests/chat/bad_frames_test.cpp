/*
 * Throws broken frames at both ends of the chat, over real sockets, and checks that each end goes
 * on working. `Mangler` makes what the server might send to a client, `PeerMangler` what a client
 * might send to the server; both draw from a seed, so a failing run can be repeated. `Peer` is a
 * bare client that can send any bytes and sees whether its connection was ended. The random tests
 * end alike: after the noise, one sound line has to come through. The remaining tests pin down
 * single rules, such as who may log in and whose guild counts.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "drive/chat_tap.h"
#include "engine/base/random.h"
#include "features/chat/connection.h"
#include "model/user.h"
#include "sandbox/chat/server.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/population.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// What the two manglers draw from: numbers below a bound and stray bytes, from one seed.
class RandomBytes {
protected:
    explicit RandomBytes(std::uint64_t seed) : random_(seed) {}

    // `between` includes both its ends, so the bound is lowered by one: `pick(5)` gives 0 to 4. A
    // bound of 0 gives 0, since there is no range to draw from.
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

/// Builds frames that are wrong in one way each: lengths, strings, text that is no UTF-8, records that are
/// no objects, kinds that do not exist.
class Mangler : RandomBytes {
public:
    explicit Mangler(std::uint64_t seed) : RandomBytes(seed) {}

    // Writes a kind and up to four fields without regard to what that kind expects, so number and
    // order of the fields are mostly wrong as well. The length in front still fits the body,
    // except where the frame is cut at the end.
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
            // These bytes cannot occur in this order in UTF-8, but the string's length is right,
            // so the fault shows only when the text is used.
            case 3: body.writeString("\xff\xfe\xc3"); break;
            default: body.append(noise(pick(6))); // a string cut short, or stray bytes
            }
        }
        std::string frame = chat::framed(body);
        if (pick(8) == 0) frame.resize(pick(frame.size())); // cut, to be completed by what follows
        return frame;
    }
};

std::string hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const char each : bytes) {
        // By way of `unsigned char`, because a plain `char` from 0x80 up may be negative and would
        // index before the digits. The byte 0x0a becomes "0a".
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

/// Builds what a hostile client sends the chat server: records whose fields are of the wrong kind, numbers
/// past any id, nesting, lines too long to send on, and the wrong in the ways of `Mangler`.
class PeerMangler : RandomBytes {
public:
    explicit PeerMangler(std::uint64_t seed) : RandomBytes(seed) {}

    std::string next() {
        // Static, so the long records are built once and not for each frame. The ids go past
        // several limits: 18446744073709551615 is the largest unsigned 64-bit number and does not
        // fit a signed one, and 1e300 fits no integer. The deep nesting is balanced, so a reader
        // gets all the way down before it can object.
        static const std::string records[] = {
            R"({"channel":5,"content":[{"msg":"x"}]})",
            R"({"channel":null})",
            R"({"channel":["world"]})",
            R"({"channel":"friend","touid":"x"})",
            R"({"channel":"friend","touid":1e300})",
            R"({"channel":"friend","touid":-1e300})",
            R"({"channel":"friend","touid":18446744073709551615})",
            R"({"channel":"friend","touid":1.5})",
            R"({"channel":"friend","touid":{"a":1}})",
            R"({"channel":"friend","touid":99999999})",
            R"({"channel":"club","content":[{"msg":"x"}]})",
            R"({"channel":"world","content":[{"msg":")" + std::string(65'500, 'x') + R"("}]})",
            R"({"channel":"world","a":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}",
            "[1,2]",
            "\xff\xfe",
        };
        ByteBuffer body;
        const int kinds[] = {4, 13, 16, 19, 25, 26, 1022, 77};
        body.writeInt(kinds[pick(std::size(kinds))]);
        for (int fields = pick(4); fields > 0; --fields) {
            switch (pick(4)) {
            case 0: body.writeInt(random_.between(-100000, 100000)); break;
            case 1: body.writeString(records[pick(std::size(records))]); break;
            case 2: body.writeString(noise(pick(40))); break;
            default: body.append(noise(pick(6)));
            }
        }
        // Unlike those of `Mangler`, these frames are not cut, so the server gets each one whole.
        return chat::framed(body);
    }
};

/// A client of the sandbox's chat server, on a socket of its own.
class Peer {
public:
    explicit Peer(const std::string& address) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is what follows the colon of the address; the host is not used, as the sandbox
        // runs on this machine.
        to.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.find(':') + 1))));
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    }
    // The destructor closes the socket, so a copy would close the same one twice.
    Peer(const Peer&) = delete;
    ~Peer() { ::close(socket_); }

    // The server may have ended the connection already. Without `MSG_NOSIGNAL`, writing to it
    // would raise SIGPIPE and end the whole test program.
    void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void logIn(Amount uid, std::int32_t key) {
        ByteBuffer body;
        send(chat::framed(
            body.writeInt(chat::Login).writeInt(static_cast<std::int32_t>(uid)).writeInt(key).writeInt(0)));
    }
    /// The kinds of the frames that have come, without waiting.
    std::vector<int> kinds() {
        char chunk[65536];
        ssize_t count = 0;
        while ((count = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) held_.append(chunk, count);
        // A count of 0 is the other side's orderly end. Nothing waiting gives a negative count and
        // changes nothing. So `closed` is up to date only after a call of `kinds`.
        if (count == 0) closed = true;
        std::vector<int> found;
        // The bytes are handed over and `held_` is emptied in one step, so no byte reaches the
        // reader twice. The start of an unfinished frame is left to the reader.
        for (const auto& frame : reader_.feed(std::exchange(held_, {}))) found.push_back(frame.kind);
        return found;
    }

    bool closed = false;

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string held_;
    sandbox::chat::Reader reader_;
};

// Channel and text go into the JSON as they are, so callers must pass none with quotes or
// backslashes.
std::string lineIn(const std::string& channel, Amount uid, const std::string& said) {
    ByteBuffer body;
    return chat::framed(
        body.writeInt(chat::Text)
            .writeInt(static_cast<std::int32_t>(uid))
            .writeString(R"({"channel":")" + channel + R"(","content":[{"msg":")" + said + R"("}]})"));
}

std::string worldLine(Amount uid, const std::string& said) {
    return lineIn("world", uid, said);
}

class BadFrames : public ClientTest {
protected:
    std::int32_t key() { return kit().config.settings.chatKey; }
    std::string chatAddress() { return server().chat->address(); }
};

TEST_F(BadFrames, NeverBreakTheClientAndTheChatComesBack) {
    start("mid");
    // Only the connection under test talks to the server.
    game().services.get<ChatService>().chatSetup(0);
    ChatMemory memory;
    ChatStream stream;
    Lifetime listening;
    Texts speakers;
    ChatConnection connection(kit(), game().user, memory, stream);
    // Collects the names from the same stream that the connection under test feeds; the last check
    // looks for the sender there.
    stream.lines.connect(listening, [&](const ChatLine& line) { speakers.push_back(line.sender.name); });
    connection.connectChat();
    wait(0.2);
    // The four seeds follow one another from the first, 1 to 4 by default.
    const int first = setting("EMBERWATCH_SEED", 1), frames = setting("EMBERWATCH_FRAMES", 150);
    for (int seed = first; seed < first + 4; ++seed) {
        Mangler mangler(static_cast<std::uint64_t>(seed));
        for (int frame = 0; frame < frames; ++frame) {
            // As hex digits, because the frames hold bytes that are no text.
            drive::chat::sendRaw(*this, hex(mangler.next()));
            // Lets the client read now and then, so that it meets the frames in small batches and
            // not as one heap at the end.
            if (frame % 10 == 0) wait(0.1);
            // For long runs: with the usual 150 frames this is not reached, with many thousands it
            // keeps the list of problems from growing.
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
    // Noise may have produced names of its own; from here on only what follows counts.
    speakers.clear();
    drive::chat::send(*this, 1022, R"([20001,"阿强",{"channel":"world","content":[{"msg":"好"}]},1])");
    wait(0.2);
    EXPECT_THAT(speakers, Contains("阿强")) << "the computer players may speak too";
    // The noise must not have reached the player as an error on the screen either.
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("错误"))));
    problems();
}

TEST_F(BadFrames, FromAHostileClientNeverEndTheServer) {
    start("mid");
    const int first = setting("EMBERWATCH_SEED", 1), frames = setting("EMBERWATCH_FRAMES", 150);
    for (int seed = first; seed < first + 4; ++seed) {
        PeerMangler mangler(static_cast<std::uint64_t>(seed));
        auto peer = std::make_unique<Peer>(chatAddress());
        peer->logIn(player().uid, key());
        for (int frame = 0; frame < frames; ++frame) {
            peer->send(mangler.next());
            // Nine frames of ten go out without waiting, so the server also gets several at once.
            // After the tenth it has time to read and to end the connection.
            if (frame % 10 != 0) continue;
            wait(0.05);
            // Called for its effect: it empties the socket and finds out whether the server has
            // closed it.
            peer->kinds();
            if (!peer->closed) continue;
            peer = std::make_unique<Peer>(chatAddress()); // a stream that could not be read ended
            // The login belongs to the connection, so a new one has to present itself again before
            // its frames count as a player's.
            peer->logIn(player().uid, key());
        }
    }
    wait(0.2);
    Texts said; // heard from here on, or a long run would keep every line that it sent
    Lifetime listening;
    game().services.get<ChatStream>().lines.connect(listening, [&](const ChatLine& line) {
        said.insert(said.end(), line.record.content.begin(), line.record.content.end());
    });
    // A fresh connection, as the last one of the loop may be in the middle of a frame that was
    // never finished.
    Peer speaker(chatAddress());
    speaker.logIn(player().uid, key());
    speaker.send(worldLine(player().uid, "还在"));
    wait(0.2);
    // The login's answer and its own line, and nothing else: the noise of the other connections is
    // not passed on to it.
    EXPECT_THAT(speaker.kinds(), ElementsAre(chat::LoginAnswer, chat::Message));
    EXPECT_THAT(said, Contains("还在"));
    problems();
}

TEST_F(BadFrames, ThatCannotBeReadArePassedOver) {
    start("mid");
    Peer peer(chatAddress());
    peer.logIn(player().uid, key());
    // These frames are whole and the records are valid JSON; just their values make no sense. Such
    // a line is dropped by itself, and the connection stays open for the next.
    for (const char* record : {R"({"channel":5})", R"({"channel":"friend","touid":1e300})",
                               R"({"channel":"friend","touid":"x"})"}) {
        ByteBuffer body;
        peer.send(chat::framed(body.writeInt(chat::Text).writeInt(1).writeString(record)));
    }
    peer.send(worldLine(player().uid, "好"));
    wait(0.2);
    EXPECT_THAT(peer.kinds(), ElementsAre(chat::LoginAnswer, chat::Message))
        << "only the sound line comes back";
}

TEST_F(BadFrames, CutShortByAClientThatLeavesAreForgotten) {
    start("mid");
    ByteBuffer length;
    const std::string begun =
        length.writeInt(sandbox::chat::Reader::maxBody).bytes() + std::string(60'000, 'x');
    for (int peers = 0; peers < 20; ++peers) {
        Peer peer(chatAddress());
        peer.send(begun);
        // Gives the server time to take the bytes in before the peer goes at the end of the round.
        // Otherwise there might be nothing held that could be forgotten.
        wait(0.05);
    }
    wait(0.2);
    EXPECT_EQ(server().chat->room.heldBytes(), 0) << "what a connection that ended began is kept no more";
}

TEST_F(BadFrames, ComeOnlyFromPlayersSignedInToTheGame) {
    start("mid");
    Peer peer(chatAddress());
    peer.logIn(player().uid, key());
    wait(0.2);
    EXPECT_THAT(peer.kinds(), ElementsAre(chat::LoginAnswer));

    const Amount computer = sandbox::computerNamed(server().realm, "风起云涌");
    // 0 means that there is no such computer player, and the login below would then fail for the
    // wrong reason.
    ASSERT_NE(computer, 0);
    Peer stranger(chatAddress());
    // The key is the right one, so what the server turns down is the player and not the key.
    stranger.logIn(computer, key());
    stranger.send(worldLine(computer, "冒充"));
    wait(0.2);
    // Has to come before the check of `closed`, which it brings up to date. Not even the login is
    // answered.
    EXPECT_THAT(stranger.kinds(), IsEmpty());
    EXPECT_TRUE(stranger.closed) << "a player who has not signed in to the game";
    // The stranger's line went to nobody, although it was sent straight after the login without
    // waiting for an answer.
    EXPECT_THAT(peer.kinds(), IsEmpty());

    // Logs out through the game's own requests. The very uid and key that were accepted above must
    // now be turned away.
    server().handle("/game",
                    "cmd=c&func=logout&param=[]&uid=" + toText(player().uid) + "&uidkey=" + player().uidkey);
    Peer after(chatAddress());
    after.logIn(player().uid, key());
    wait(0.2);
    after.kinds();
    EXPECT_TRUE(after.closed) << "a player who has logged out";
}

TEST_F(BadFrames, NameOnlyTheGuildThatTheGameKnows) {
    // A second client on the same sandbox, so that two real players are signed in to one game.
    drive::Driver other(drive::Options{.sandbox = &server()});
    other.launch();
    // Held back before the sign-in, so that the second client's own fights do not run on during
    // the test.
    other.wire().hold("pve");
    start("late");
    other.start("mid");
    // The guild of the "late" player; the "mid" player who claims it below must not belong to it.
    const Amount guild = sandbox::guildOf(server().realm, player())->cid;
    Texts said;
    Lifetime listening;
    game().services.get<ChatStream>().lines.connect(listening, [&](const ChatLine& line) {
        said.insert(said.end(), line.record.content.begin(), line.record.content.end());
    });

    Peer stranger(chatAddress()), member(chatAddress());
    stranger.logIn(other.player().uid, key());
    ByteBuffer body;
    // The stranger names the guild's real number as its own. The server must go by the game's
    // record of members and not by this frame.
    stranger.send(chat::framed(body.writeInt(chat::ClubChanged)
                                   .writeInt(static_cast<std::int32_t>(other.player().uid))
                                   .writeInt(static_cast<std::int32_t>(guild))));
    // Sent before the member's line, so it would have arrived by the time that line is heard.
    stranger.send(lineIn("club", other.player().uid, "偷听"));
    member.logIn(player().uid, key());
    member.send(lineIn("club", player().uid, "自己人"));
    wait(0.2);
    // Exactly one line: the member is heard, and the stranger's claim has not opened the channel
    // to it.
    EXPECT_THAT(said, ElementsAre("自己人"));
    EXPECT_THAT(other.problems(), IsEmpty());
}

} // namespace
} // namespace ember
