#pragma once

#include "features/activities/rankings/routes.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The three best equipment scores, whom the player may worship once a day.
class Activity11 final : public Dialog<route::Activity11> {
public:
    explicit Activity11(GameParts& game);

private:
    void onShow(const route::Activity11& args) override;
    void showPlace(std::size_t place, const route::Activity11& args);
    void showWorship();
    void worship();

    GameParts& game_;
    bool worshipped_ = false;
};

/// The partners ranked by power, with the best of each job marked, and the way to the medal hunt.
class Activity7 final : public Dialog<route::Activity7> {
public:
    explicit Activity7(GameParts& game);

private:
    void onShow(const route::Activity7& args) override;
    void hunt();

    GameParts& game_;
};

/// The player's treasure maps, with the clues to their coordinates, and the way onto the world map.
class Activity4 final : public Dialog<route::Activity4> {
public:
    explicit Activity4(GameParts& game);

private:
    void onShow(const route::Activity4& args) override;
    void fillOpen(const Ui& row, const TreasureMap& map);
    void go(const TreasureMap& map);
    void onTheMap(const TreasureMap& map);

    GameParts& game_;
};

/// The countdown of the two rankings: in white while they run, else that they have ended, in red.
void showRankingTime(const Lang& tr, class Label& label, const std::string& running, double secondsLeft);

} // namespace ember
