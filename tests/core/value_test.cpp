/*
 * Pins down how values are read and written and how texts are filled in and cut. Reading is
 * forgiving: odd input gives zero, an empty list or an absent value, and parse fails only on text
 * that is broken as a whole.
 */
#include "engine/base/utf8.h"
#include "support/engine_test.h"

namespace ember {
namespace {

TEST(Value, ReadsLenientlyAndNeverOutOfBounds) {
    const Value read =
        *Value::parse(R"([" 12 ", "abc", {}, "", {"a": "2.5"}, -2.5, 1e300, "nan", 5000000000])");
    EXPECT_EQ(read[0].whole(), 12);
    EXPECT_EQ(read[1].number(), 0);
    EXPECT_FALSE(read[1].strictNumber());
    EXPECT_TRUE(read[2].items().empty() && read[3].items().empty());
    EXPECT_EQ(read[4]["a"].whole(), 3) << "halves go upward";
    // Rounding goes towards the larger number, so 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(read[5].whole(), -2);
    EXPECT_GT(read[6].whole(), 0);
    EXPECT_GT(read[6].integer(), 0);
    EXPECT_FALSE(read[7].strictNumber());
    EXPECT_EQ(read[8].whole(), 5'000'000'000);
    EXPECT_TRUE(read[-1].isAbsent() && read[99]["x"][3].isAbsent() && read["a"].isAbsent());
    for (const auto& broken : {std::string("<html>"), std::string("[1,"), std::string(100'000, '[')})
        EXPECT_FALSE(Value::parse(broken));
}

TEST(Value, WritesAsTheServersExpect) {
    EXPECT_EQ(Value::list({}).dump(), "{}");
    EXPECT_EQ(Value::list({3.0, 0.1 + 0.2, "a\"名", true, Value::map({{"k", Value::list({})}})}).dump(),
              R"([3,0.3,"a\"名",true,{"k":{}}])");
    EXPECT_EQ(toText(1.0 / 3), "0.33333333333333");
}

TEST(Text, PlaceholdersAreFilledInOnePass) {
    const Lang tr;
    EXPECT_EQ(tr("击杀第{1}个BOSS开启熔炉", 16), "击杀第16个BOSS开启熔炉");
    // Filled-in text isn't scanned again, so the {2} inside the first argument stays, as do
    // placeholders without an argument.
    EXPECT_EQ(tr("{2}{1}{1}{3}{x}{", "{2}%s", 1.5), "1.5{2}%s{2}%s{3}{x}{");
    // %d cuts -3.9 to -3; %n and the %d left without a number stay as written.
    EXPECT_EQ(formatNumbers("%+d, %+.1f%%, %0.1f%% %n %d", std::array{-3.9, 1.25001, 7.0}),
              "-3, +1.3%, 7.0% %n %d");
}

TEST(Text, IsCutBetweenCharacters) {
    EXPECT_EQ(abridged(std::string(1500, 'x')), std::string(1024, 'x') + " ...and more 476bytes");
    // The limit of 1024 falls inside a character, so the cut moves back to 1023 and both
    // characters, six bytes, are counted as left out.
    EXPECT_EQ(abridged(std::string(1023, 'x') + "守望"), std::string(1023, 'x') + " ...and more 6bytes");
    // Fourteen bytes hold four whole characters of three bytes; the two spare bytes are not used.
    EXPECT_EQ(utf8::lastBytes("余烬守望者们", 14), "守望者们");
    EXPECT_EQ(utf8::encode(utf8::decode("a\xE5\xAE😀")), "a\uFFFD😀");
}

using Language = EngineTest;

TEST_F(Language, ATableTranslatesBeforeFilling) {
    provide("src/cfg/en_us/lang.json", R"({"获得{1}*{2}": "Got {2} {1}"})");
    Lang tr;
    tr.load(engine().resources, "en_us");
    EXPECT_EQ(tr("获得{1}*{2}", "gems", 3), "Got 3 gems");
}

} // namespace
} // namespace ember
