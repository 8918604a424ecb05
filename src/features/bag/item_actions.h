#pragma once

#include "contracts/game_parts.h"
#include "kit/component.h"
#include "model/item_store.h"
#include "model/towers.h"

namespace ember {

/// What the buttons of the item card do: open boxes, or lead to where an item is spent or found.
class ItemActions final : public Component {
public:
    struct Action {
        const char* button;
        void (ItemActions::*run)(int itemid);
        const char* sound = sound::button;
        /// In place of the layout's caption.
        const char* title = nullptr;
    };

    explicit ItemActions(GameParts& game) : Component(game.kit), game_(game) {}

    static std::vector<Action> of(int itemid);

    /// Some of that item were used up by an action that leaves the card open.
    Signal<int> used;

private:
    // On the server
    void buildArtifact(int itemid);
    void openOneGemBag(int itemid) { openGemBags(itemid, 1); }
    void openAllGemBags(int itemid) { openGemBags(itemid, game_.items.getItemCount(itemid)); }
    void openGemBags(int itemid, Amount count);
    void openOneArenaBox(int itemid) { openArenaBoxes(itemid, 1); }
    void openTenArenaBoxes(int itemid) { openArenaBoxes(itemid, 10); }
    void openArenaBoxes(int itemid, int count);
    void openGift(int itemid);
    void digTreasure(int itemid);
    void takeContents(int itemid, Amount boxes, const std::vector<RewardItem>& contents);
    void openSupplies(int itemid);

    // To other features
    void upgradeGem(int itemid);
    void sweepBoss(int);
    void advanceMount(int);
    void showSkills(int);
    void showCharacter(int);
    void forge(int);
    void enterDungeon(int);
    void sweepDungeon(int);
    void fetchDungeon(std::function<void(const TowerOpening& opening, const PvtInfo& progress)> onFetched);
    void buyStamina(int);
    void mergeOre(int);
    void upgradeTool(int);
    void goMining(int);
    void wishForFragments(int);
    void moveHome(int);
    void protectHome(int);

    void refuse(int) { toast(tr("该物品暂时无法使用")); }
    void dismiss(int) { closeCard(); }
    void closeCard();

    GameParts& game_;
};

} // namespace ember
