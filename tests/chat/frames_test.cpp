/*
 * Checks the chat wire format both ways: how frames become bytes, how FrameReader cuts a stream of
 * chunks back into frames, and how a frame's fields become a message. The Reader fixture collects
 * the kinds handed on and the faults reported. An error returned by feed() means that the stream
 * itself is broken, while an exception from a handler goes to onFault and reading continues.
 */
#include <gmock/gmock.h>

#include "core/chat_frames.h"
#include "features/chat/frames.h"

namespace ember {
namespace {

using testing::ElementsAre;

std::string bytes(std::initializer_list<int> values) {
    std::string made;
    // Bytes are pushed one by one, so zeros are kept where a C string would end at the first.
    for (const int each : values) made.push_back(static_cast<char>(each));
    return made;
}

TEST(ChatFrames, AreWrittenBigEndianWithTheirLengthFirst) {
    // The length counts the kind and the fields but not itself, so a frame with only a kind has
    // length 4.
    EXPECT_EQ(chat::framed(chat::countryChangedFrame()), bytes({0, 0, 0, 4, 0, 0, 0, 26}));
    // Three numbers after the length make 12 bytes: kind 13, the uid 10001 as 0x2711, and 1.
    EXPECT_EQ(chat::framed(chat::probeFrame(10001)),
              bytes({0, 0, 0, 12, 0, 0, 0, 13, 0, 0, 0x27, 0x11, 0, 0, 0, 1}));
    ByteBuffer empty;
    // A string has a length of two bytes in front, so an empty one is two zeros.
    empty.writeString("");
    EXPECT_EQ(empty.bytes(), bytes({0, 0}));
    EXPECT_EQ(empty.readString(), "");
    EXPECT_EQ(ByteBuffer(bytes({0x0A, 0xFF})).dump(), " a ff");
}

TEST(ChatFrames, ReadNothingPastTheirBytes) {
    // The length promises five bytes and two follow. The failed read puts the position back to 0,
    // so the length is not lost.
    ByteBuffer cut(bytes({0, 5, 'a', 'b'}));
    EXPECT_EQ(cut.readString(), std::nullopt);
    EXPECT_EQ(cut.position(), 0u);
    ByteBuffer negative;
    negative.writeInt(-2);
    EXPECT_EQ(negative.readInt(), -2);
    EXPECT_EQ(negative.readInt(), std::nullopt);
}

class Reader : public testing::Test {
protected:
    std::optional<std::string> feed(std::string_view chunk) {
        return reader.feed(chunk, {.onFrame =
                                       [this](std::int32_t kind, ByteBuffer& fields) {
                                           // Thrown before the kind is noted, so 99 never appears
                                           // in kinds.
                                           if (kind == 99) throw std::runtime_error("bad");
                                           kinds.push_back(kind);
                                           // A probe has two numbers, so one stays unread. The
                                           // reader must move on by the frame's length, not by
                                           // what the handler took.
                                           fields.readInt(); // leaves the rest unread
                                       },
                                   .onFault = [this](const std::string& error) { faults.push_back(error); }});
    }

    chat::FrameReader reader;
    std::vector<int> kinds;
    std::vector<std::string> faults;
};

TEST_F(Reader, CutsFramesHoweverTheChunksSplitThem) {
    const std::string two = chat::framed(chat::probeFrame(7)) + chat::framed(chat::countryChangedFrame());
    // One byte at a time also splits the lengths and kinds themselves.
    for (const char each : two) EXPECT_EQ(feed(std::string(1, each)), std::nullopt);
    EXPECT_THAT(kinds, ElementsAre(chat::Probe, chat::CountryChanged));
    EXPECT_EQ(reader.held(), 0u);
    feed(two);
    EXPECT_THAT(kinds, ElementsAre(chat::Probe, chat::CountryChanged, chat::Probe, chat::CountryChanged));
}

TEST_F(Reader, WaitsOnABareLengthAndKeepsOnlyTheFrameItWaitsFor) {
    const std::string probe = chat::framed(chat::probeFrame(7));
    feed(probe + probe.substr(0, 4));
    EXPECT_THAT(kinds, ElementsAre(chat::Probe));
    EXPECT_EQ(reader.held(), 4u);
    // A frame that keeps coming in pieces never piles up what was read before it.
    for (int i = 0; i < 1000; ++i) feed(probe.substr(4) + probe.substr(0, 4));
    // Each round finishes the waiting frame and leaves the next bare length: 1 + 1000 frames read,
    // and still 4 bytes held.
    EXPECT_EQ(kinds.size(), 1001u);
    EXPECT_EQ(reader.held(), 4u);
}

TEST_F(Reader, SkipsAFrameWhoseHandlerFailsAndGoesOn) {
    ByteBuffer broken;
    broken.writeInt(99);
    feed(chat::framed(broken) + chat::framed(chat::probeFrame(1)));
    EXPECT_THAT(faults, ElementsAre("bad"));
    EXPECT_THAT(kinds, ElementsAre(chat::Probe));
}

TEST_F(Reader, GivesUpOnALengthThatCannotBeRight) {
    // A negative length, one too short for the four bytes of the kind, and one just past the
    // limit.
    for (const std::int32_t length : {-1, 3, chat::FrameReader::maxBodyBytes + 1}) {
        ByteBuffer frame;
        frame.writeInt(length).writeInt(chat::Probe).writeInt(1);
        EXPECT_TRUE(feed(frame.bytes()).has_value()) << length;
        // The bad bytes are dropped, so the same reader can start on the next length in the
        // following round.
        EXPECT_EQ(reader.held(), 0u);
    }
    EXPECT_TRUE(kinds.empty());
}

TEST(ChatMessages, ReadTheirFieldsInTheOrderOfTheirKind) {
    ByteBuffer line;
    // The time is given as the string "5" and still read as the number 5.
    line.writeInt(10002).writeString("小明").writeString(R"({"channel":"world","ts":"5"})").writeInt(2);
    const auto message = chat::readLine(line);
    EXPECT_EQ(message.sender.uid, 10002);
    EXPECT_EQ(message.sender.name, "小明");
    EXPECT_EQ(message.record.ts, 5);
    EXPECT_EQ(message.sender.sex, 2);
    EXPECT_FALSE(message.isVoice);
    ByteBuffer voice;
    // A voice line has its second number before the name, where a written line has it at the end.
    voice.writeInt(10003).writeInt(1).writeString("阿强").writeString(R"({"channel":"club"})");
    const auto said = chat::readVoiceLine(voice);
    EXPECT_EQ(said.sender.name, "阿强");
    EXPECT_TRUE(said.isClub());
    EXPECT_TRUE(said.isVoice);
    ByteBuffer notAnObject;
    // "[1]" is valid JSON but no object, and a record has to be one.
    notAnObject.writeInt(1).writeString("x").writeString("[1]").writeInt(1);
    EXPECT_THROW(chat::readLine(notAnObject), std::exception);
}

} // namespace
} // namespace ember
