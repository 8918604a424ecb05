#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace works {

enum class BuildingKind { Statue, Hall, Mangonel };

/// A catapult tile of the grid: not opened, collecting or finished, and its level.
struct CatapultTile {
    enum State { NotOpened = 0, Collecting = 1, Finished = 2 };
    int state = NotOpened;
    int level = 0;
};

} // namespace works

namespace route {

/// The donations to one building, opened from a tile of the buildings' grid.
struct ClubDonate {
    static constexpr std::string_view name = "ClubDonate";
    works::BuildingKind kind = works::BuildingKind::Hall;
    ClubStatueEntry statue;
    ClubHallRecord hall;
    ClubCatapultRecord catapult;
    /// A catapult's tile, counted from 1, and its state.
    int which = 0;
    works::CatapultTile tile;
};

/// Members by the amount they donated. Nothing in the game opens it.
struct ClubDonateRank {
    static constexpr std::string_view name = "ClubDonateRank";
    std::vector<ClubMemberEntry> members;
};

} // namespace route

/// The guild's buildings: the hall, the statues and the catapults, two to a row.
class ClubStatues final : public Dialog<route::ClubStatues> {
public:
    explicit ClubStatues(GameParts& game);

    /// Rebuilds the grid from the records, as the donations leave them.
    void initModels();

    double cooldown() const { return cdtime_; }
    void setCooldown(double seconds) { cdtime_ = seconds; }
    const std::string& statueName() const { return statuename_; }
    const ClubHallRecord& hall() const { return clubhall_; }
    void setStatues(std::vector<ClubStatueEntry> statues);
    void setHall(const ClubHallRecord& hall) { clubhall_ = hall; }
    void setCatapult(const ClubCatapultRecord& catapult) { mangonel_ = catapult; }
    void setTile(int which, works::CatapultTile tile);

private:
    void onShow(const route::ClubStatues& args) override;
    void addTile(const route::ClubDonate& opens, const std::string& title, const std::string& state,
                 std::optional<double> percent, const std::string& count, bool donating);

    GameParts& game_;
    std::vector<ClubStatueEntry> statues_;
    double cdtime_ = 0;
    std::string statuename_;
    ClubHallRecord clubhall_;
    ClubCatapultRecord mangonel_;
    int mangonelnum_ = 1;
    /// By tile, from 1.
    std::map<int, works::CatapultTile> tiles_;
};

class ClubDonate final : public Dialog<route::ClubDonate> {
public:
    explicit ClubDonate(GameParts& game);

    /// Redraws the whole dialog.
    void showDetail();
    /// Shows a catapult level in the opening panel.
    void setStartMInfo(int level);

private:
    void onShow(const route::ClubDonate& args) override;
    void tick();
    void setBottomV();
    void showNextForm(const Value& now, const Value& next, bool top);
    void showResources(const Value& need, bool top);
    int level() const;
    bool isLeader() const;
    ClubStatues* grid() const;

    void donate(int resource);
    template <class Donation>
    void donated(const Donation& donation, int resource);
    void start();
    void act();
    void upgrade();
    void place();
    void clearCooldown();

    GameParts& game_;
    route::ClubDonate detail_;
    int halllv_ = 0;
    double cdtime_ = 0;
    int startm_ = 1;
    bool able_ = false;
};

class ClubDonateRank final : public Dialog<route::ClubDonateRank> {
public:
    explicit ClubDonateRank(GameParts& game);

private:
    void onShow(const route::ClubDonateRank& args) override;
    void setRankList(const std::vector<ClubMemberEntry>& members);

    GameParts& game_;
};

} // namespace ember
