/*
 * Checks the message rows that stack around the middle of the screen, then animations and badges,
 * then the functions that turn seconds into text. The toast tests share the fixture's kit and its
 * clock: a test shows rows, moves time on with `wait`, and reads the box of the stack or the texts
 * still up. The waits of a test add up, so changing one shifts the expectations after it. The
 * duration cases need no fixture and run as a table of calls and expected texts.
 */
#include "kit/animation.h"
#include "kit/time_format.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Toasts = KitTest;

constexpr double middle = 568;

TEST_F(Toasts, StackAroundTheMiddleAndLeaveOldestFirst) {
    kit.messages.show("一");
    EXPECT_EQ(widget("toasts").box, Rect(70, middle, 500, 40));
    wait(0.5);
    kit.messages.show("二");
    kit.messages.show("三");
    wait(0.2);
    EXPECT_EQ(widget("toasts").box, Rect(70, middle - 60, 500, 120));
    EXPECT_EQ(widget("一").box.center().y, middle + 40);
    EXPECT_EQ(widget("三").box.center().y, middle - 40);
    // The first row is now 1.6 old and the other two 1.1, so a default life ends somewhere between
    // the two.
    wait(0.9);
    EXPECT_THAT(toasts(), ElementsAre("二", "三"));
    wait(0.5);
    EXPECT_FALSE(shows("toasts"));
}

TEST_F(Toasts, ATallStackKeepsItsFootAndALongTextTakesTwoRows) {
    for (int i = 0; i < 12; ++i) kit.messages.show(toText(i));
    // Centred, twelve rows of 40 would reach 240 below the middle; the foot stops at 220.
    EXPECT_EQ(widget("toasts").box.y, middle - 220);
    // A long burst keeps its top on the window by letting the oldest rows go.
    for (int i = 12; i < 30; ++i) kit.messages.show(toText(i));
    wait(0.2);
    EXPECT_LE(widget("toasts").box.top(), 1136);
    // 19 rows of 40 on a foot at 348 end at 1108; a twentieth would end at 1148, past the 1136 of
    // the window.
    EXPECT_EQ(toasts().front(), "11");
    EXPECT_EQ(toasts().back(), "29");
    for (const char* text : {"一\n二", "这是一条特别长的提示，长到屏幕的一行无论如何也放不下它的全部内容"}) {
        kit.messages.purgeMessages();
        kit.messages.show(text);
        EXPECT_EQ(widget("toasts").box.height, 80);
    }
}

TEST_F(Toasts, ARowWhoseLifeHasEndedLeavesBeforeAnOlderOne) {
    // The 1.2 is not the row's whole life, as the row is still up after 1.7.
    kit.messages.show("久", color::white, 1.2);
    kit.messages.show("短");
    wait(1.7);
    EXPECT_THAT(toasts(), ElementsAre("久"));
}

TEST_F(Toasts, DelayedOnesClearTheStackAndComeInTurn) {
    kit.messages.show("旧");
    kit.messages.showMessageDelay({{"一"}, {"二"}, {"三"}}, 0.1);
    // With a gap of 0.1, the third message is still due.
    wait(0.2);
    EXPECT_THAT(toasts(), ElementsAre("一", "二"));
}

TEST_F(Toasts, AnimationsEndWithTheirLastPassAndABadgeIsSingle) {
    Node& holder = scene.add();
    addAnimation(holder, {"res/effects/new.plist", "new_%02d.png", 20, 1});
    badge::show(holder);
    badge::show(holder);
    wait(0.5);
    EXPECT_EQ(holder.children().size(), 1);
    EXPECT_EQ(errorOf([&] {
                  addAnimation(holder, {"res/effects/new.plist", "old/%d"});
              }),
              "动画帧数 < 1，请检查：res/effects/new.plist, old/0");
}

TEST(TimeFormats, ShowDurations) {
    const Lang tr;
    // Clock forms cut fractions: 59.7 gives 59. `timeFormatNumber2` shows the two largest units,
    // so 3725 reads as hours and minutes, 125 as minutes and seconds. `timeAgoStr` turns 0 into
    // one second and stops at 30 minutes.
    const std::pair<std::string, const char*> cases[] = {{timeFormatNumber(-61), "-00:01:01"},
                                                         {timeFormatNumber(59.7), "00:00:59"},
                                                         {timeFormatNumber(360000), "100:00:00"},
                                                         {timeFormatNumber2(3725), "01:02"},
                                                         {timeFormatNumber2(125), "02:05"},
                                                         {timeFormat(tr, -90), "-1分钟30秒"},
                                                         {timeFormat(tr, 86400), "1天0秒"},
                                                         {timeFormat(tr, 1.5), "1.5秒"},
                                                         {timeFormatMin(tr, 59), "0分钟"},
                                                         {timeFormatMin(tr, 90061), "1天1小时1分钟"},
                                                         {timeFormatNoDay(tr, 90061), "25小时1分钟"},
                                                         {timeFormatHour(tr, 93600), "1天2小时"},
                                                         {timeFormatHour(tr, 1800), ""},
                                                         {timeAgoStr(tr, 0), "1秒前"},
                                                         {timeAgoStr(tr, 1799), "29分钟前"},
                                                         {timeAgoStr(tr, 7200), "30分钟前"},
                                                         {timeAgoStr2(tr, 3600), "1小时前"},
                                                         {timeAgoStr2(tr, 90000), "1天前"}};
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
    // The earlier hour counts as the next day's: 23:00 to 01:00 is two hours.
    EXPECT_EQ(timeCompareNum("23:00:00", "01:00:00"), 7200);
}

} // namespace
} // namespace ember
