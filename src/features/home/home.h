/*
 * Passes the calls of HomeService on to the home screen, so that other features reach its figures,
 * buttons and marks without holding the screen themselves. The inline methods look the screen up
 * through screen() on each call and then set a node directly or hand over to its Marks. Home adds
 * no display state of its own: whether a friend request is new, for instance, is read from and
 * cleared in Marks.
 */
#pragma once

#include "contracts/game_parts.h"
#include "features/home/home_screen.h"
#include "kit/kit.h"
#include "model/task_summary.h"

namespace ember {

class Home final : public HomeService, public Component {
public:
    explicit Home(GameParts& game) : Component(game.kit), game_(game) {}

    void refreshUinfoDisplay() override;
    void activityImg() override { screen().marks.fetchRedDots(); }
    void markNewGift() override { screen().showMark("img_new_gift", true); }
    void deleteImg() override { screen().marks.hideRewardsIfAllClaimed(); }
    void activityEffect() override { screen().marks.activityEffect(); }
    void deleteBtnFree() override { screen().showMark("btn_free", false); }
    void freeEffect(bool waits) override { screen().marks.freeEffect(waits); }
    void hideActivityMark() override { screen().showMark("img_new_activety", false); }
    void hideMailMark() override { screen().showMark("img_new", false); }
    void showFriendMark(bool on) override { screen().showMark("img_new_friend", on); }
    bool isNewFriend() const override { return screen().marks.newFriend; }
    void clearNewFriend() override { screen().marks.newFriend = false; }
    void getRonglian() override;
    void setBattleRate(double rate) override { screen().setBattleRate(rate); }
    void showTasks(const TaskSummary& tasks) override { screen().marks.showTasks(tasks); }
    void exitGame() override;
    void setFuncLock() override;
    void setGuideIcon(std::string_view key) override;
    void removeGuideIcon(std::string_view key) override;
    bool checkGuideIcon(std::string_view key) const override;
    Weak<Node> getShopButton() override;
    void resetButton() override;

private:
    // Returns a mutable screen although it is const, which lets const queries such as isNewFriend
    // share it with the methods that change the display.
    HomeScreen& screen() const { return kit.screens.get<HomeScreen>(); }
    /// Null for a key that names no building.
    Node* guidedBuilding(std::string_view key) const;

    GameParts& game_;
};

} // namespace ember
