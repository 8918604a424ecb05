#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "kit/runs.h"
#include "model/level_rewards.h"

namespace ember {

struct TaskSummary;

namespace route {

/// The city.
struct MainUI {
    static constexpr std::string_view name = "mainUI";
};

/// The player's profile.
struct PlayerInfo {
    static constexpr std::string_view name = "PlayerInfo";
    /// The signature, where the opener has fetched it.
    std::string signature;
};

/// A new name for the hero or for a partner.
struct PlayerRename {
    static constexpr std::string_view name = "PlayerRename";
    std::string currentName;
    /// 0 for the hero.
    Amount partner = 0;
    /// Runs once the record holds the new name.
    Owned<void()> onRenamed;
};

/// The level rewards.
struct NewFeatures {
    static constexpr std::string_view name = "NewFeatures";
    /// None where the opener has not fetched them, as when the dialog is opened by its name.
    std::optional<LevelRewards> rewards;
};

/// The daily helper.
struct Helper {
    static constexpr std::string_view name = "Helper";
};

/// The sheet of all the hero's attributes.
struct PlayerDetail {
    static constexpr std::string_view name = "PlayerDetail";
};

/// The announcement with the banner of the current activity. It also opens at the login screen.
struct NoticeEvent {
    static constexpr std::string_view name = "NoticeEvent";
    std::string title;
    Runs runs;
    bool fromGame = false;
};

} // namespace route

enum class Building { Shop, Furnace, ActivityHall, Rankings, Guild, DarkTower, Arena, Mine };

class HomeService : public Service {
public:
    /// Shows the player record's present figures.
    virtual void refreshUinfoDisplay() {}
    /// Fetches the red dots of the activities, the mail, the friends and the territory.
    virtual void activityImg() {}
    /// Lights the mark of the growth tasks.
    virtual void markNewGift() {}
    /// Hides the free gift once it has all been claimed.
    virtual void deleteImg() {}
    /// Fetches whether a level reward waits, and lights its button if so.
    virtual void activityEffect() {}
    /// Hides the button of the level rewards.
    virtual void deleteBtnFree() {}
    /// Lights the button of the level rewards while one waits, as the level-gift activity last saw it.
    virtual void freeEffect(bool /*waits*/) {}
    virtual void hideActivityMark() {}
    /// The new-mail mark of the mail button.
    virtual void hideMailMark() {}
    /// The red mark of the friend button.
    virtual void showFriendMark(bool /*on*/) {}
    /// Whether the friend requests read at entry listed any; cleared once the player has looked.
    virtual bool isNewFriend() const { return false; }
    virtual void clearNewFriend() {}
    /// Fetches the smelting points.
    virtual void getRonglian() {}
    /// The idle win rate, in percent.
    virtual void setBattleRate(double) {}
    virtual void showTasks(const TaskSummary&) {}
    /// Asks whether to leave the game.
    virtual void exitGame() {}
    /// Brings the locks of the buildings and of the bottom bar up to date.
    virtual void setFuncLock() {}
    /// "shop" or "delequipnew".
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
    virtual bool checkGuideIcon(std::string_view /*key*/) const { return false; }
    /// Brings the shop into view and makes the building a button that only the guide hears; null before the
    /// screen has been built.
    virtual Weak<Node> getShopButton() { return {}; }
    /// Makes the building as untouchable as before.
    virtual void resetButton() {}
};

} // namespace ember
