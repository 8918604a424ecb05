#pragma once

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "kit/view.h"

namespace ember {

class SmallMineScreen;

namespace route {

/// Gem merging for the small mine, which it redraws when closed.
struct MiningCompound {
    static constexpr std::string_view name = "miningCompound";
};

} // namespace route

namespace mining {

/// One of the six gems that 100 ore make: kind 1 to 6.
struct GemOffer {
    int kind = 0;
    std::string name, desc, picture;
};
std::vector<GemOffer> gemOffers(const ConfigData& tables);

/// Sends the merge and books it: the ore leaves the bag, the gem enters it with its toast.
class GemMixer : public Component {
public:
    GemMixer(GameParts& game) : Component(game.kit), game_(game) {}
    void mix(int kind, std::function<void(Amount oreSpent)> onMixed);

private:
    GameParts& game_;
};

} // namespace mining

/// Merges ore into gems, from the dig map or from the ore's item card.
class MiningMerge final : public Dialog<route::MiningMerge> {
public:
    explicit MiningMerge(GameParts& game);

private:
    void onShow(const route::MiningMerge&) override;
    void showOre();
    void mixed(Amount oreSpent);

    GameParts& game_;
    mining::GemMixer mixer_;
};

/// The same for the small mine, in its own look.
class MiningCompound final : public Dialog<route::MiningCompound> {
public:
    explicit MiningCompound(GameParts& game);
    void close() override;

private:
    void onShow(const route::MiningCompound&) override;
    void showOre();

    GameParts& game_;
    mining::GemMixer mixer_;
};

} // namespace ember
