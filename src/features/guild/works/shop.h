#pragma once

#include <array>

#include "contracts/guild.h"
#include "kit/view.h"
#include "model/guild.h"

namespace ember {

class GameParts;

namespace route {

/// The guild's contribution shop, priced from the guild model. Nothing in the game opens it.
struct ClubShop {
    static constexpr std::string_view name = "ClubShop";
};

} // namespace route

class ClubShop final : public Dialog<route::ClubShop> {
public:
    explicit ClubShop(GameParts& game);
    void close() override;

private:
    void onShow(const route::ClubShop&) override;
    /// The counts and prices of the six goods, from the guild model.
    void getItemDpk();
    void showPrices();
    void changeItemDpk(int itemid);

    GameParts& game_;
    std::array<Amount, 6> buyitems_{};
    std::array<Amount, 6> itemDpk_{};
};

class ClubBoss final : public Dialog<route::ClubBoss> {
public:
    explicit ClubBoss(GameParts& game);

private:
    void onShow(const route::ClubBoss& args) override;
    void setRankList(std::vector<ClubMemberEntry> members);

    GameParts& game_;
};

} // namespace ember
