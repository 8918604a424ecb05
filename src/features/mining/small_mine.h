#pragma once

#include "contracts/challenges.h"
#include "engine/widgets/panel.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The older mine: five by five deposits, dug one at a time until the gem is found.
class SmallMineScreen final : public Screen<route::MiningUI> {
public:
    explicit SmallMineScreen(GameParts& game);

    /// "You have dug so much ore": the ore held.
    void showOreHeld();
    /// Starts a new mine.
    void refreshMining();

private:
    /// 1 hidden, 2 diggable, 3 dug.
    enum class Look { Hidden = 1, Diggable = 2, Dug = 3 };
    struct Spot {
        Deposit deposit;
        Look look = Look::Hidden;
        Ptr<Image> picture;
    };

    void onShow(const route::MiningUI& route) override;
    void drawMine(const std::vector<Deposit>& deposits);
    /// The gem has been found: the rest may be taken at once.
    void showTheRest();
    void offerTheRest();
    void placeSpots();
    void showFinds(int gems);
    void dig(int mineid);
    void showFind(int mineid, int itemid, Amount count);
    void foundGem(Image& icon, int itemid, Amount count);
    void foundOre(Spot& spot, Image& icon, int itemid, Amount count);
    void takeAll();
    void lockAll();
    int dugCount() const;
    std::vector<Deposit> mineEnd() const;

    GameParts& game_;
    Amount time_ = 0;
    int freeNum_ = 0;
    int rich_ = 0, poor_ = 0, gem_ = 0;
    int minedNum_ = 0;
    std::vector<Spot> spots_;
};

} // namespace ember
