#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The requests to join the guild, which the leaders accept or refuse one by one.
class ClubApply final : public Dialog<route::ClubApply> {
public:
    explicit ClubApply(GameParts& game);

private:
    void onShow(const route::ClubApply& args) override;
    void fillRow(const Ui& row, const JoinRequest& asking);

    GameParts& game_;
    std::vector<JoinRequest> requests_;
};

/// The guild ranking: at least eight rows, the first three in their colours.
class ClubRank final : public Dialog<route::ClubRank> {
public:
    static constexpr std::size_t fewestRows = 8;
    explicit ClubRank(GameParts& game);

private:
    void onShow(const route::ClubRank& args) override;
    void fillRow(const Ui& row, std::size_t index);

    std::vector<ClubRankRow> rows_;
};

/// The guild's notice and all of its news, the newest first.
class ClubRecentNews final : public Dialog<route::ClubRecentNews> {
public:
    explicit ClubRecentNews(GameParts& game);

private:
    void onShow(const route::ClubRecentNews&) override;

    GameParts& game_;
    std::vector<ClubNewsEntry> news_;
};

} // namespace ember
