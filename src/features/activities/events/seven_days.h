#pragma once

#include <array>

#include "kit/view.h"
#include "model/item_store.h"

namespace ember {

class GameParts;

namespace route {

/// The seven-day event: for each day a welcome, a charge, a level and a half-price reward.
struct SevenDayEvent {
    static constexpr std::string_view name = "Activity1";
    static constexpr int dayCount = 7;

    struct Day {
        /// For a piece (item 6) the count is its template.
        std::vector<RewardItem> welcome, charge, level, halfPrice;
        /// The half-price offer's diamonds, the diamonds to charge, the level to reach.
        Amount cost = 0, pay = 0;
        int lv = 0;
        /// Whether each kind of reward is taken, in the order of `SevenDays::Kind`.
        std::array<bool, 4> taken{};
    };
    /// From 1 on the first day; it may lie outside the seven.
    int nowDay = 1;
    std::array<Day, dayCount> days;
    Amount payToday = 0;
    double secondsLeft = 0;

    /// The reply to "Act1Info".
    static SevenDayEvent from(const Reply& reply);
};

} // namespace route

/// How a day's tab is drawn: the day shown, the current and the next day, or locked.
enum class DayTab { Shown, Open, Locked };
DayTab dayTab(int tab, int shownDay, int nowDay);

/// The seven days of the event, one shown at a time, with the current day's rewards to take.
class SevenDays final : public Dialog<route::SevenDayEvent> {
public:
    explicit SevenDays(GameParts& game);

    /// The claims of "getAct1Award", numbered from 1.
    enum class Kind { Welcome = 1, Charge, Level, HalfPrice };

private:
    using Day = route::SevenDayEvent::Day;

    void onShow(const route::SevenDayEvent& event) override;
    void changeDayInfo(int day);
    void draw();
    void drawTabs();
    void drawProgress();
    void drawClaims();
    void drawCells();
    void drawCell(std::string_view name, const RewardItem* reward);
    void tapCharge();
    void askHalfPrice();
    void claim(Kind kind);
    void tick();
    /// The current day's rules, while it is one of the seven.
    Day* currentDay();

    GameParts& game_;
    route::SevenDayEvent event_;
    /// The day shown, 1 to 7.
    int shownDay_ = 1;
    bool chargeReached_ = false, levelReached_ = false;
};

} // namespace ember
