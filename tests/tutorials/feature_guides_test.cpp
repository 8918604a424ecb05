#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/world.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A player past the first-play tutorial, with the shop open and its guide still to come.
class FeatureGuides : public ClientTest {
protected:
    void SetUp() override {
        start("mid");
        player().guideIndex = player().guideIndex2 = 1;
        player().ucoin = 100000;
        game().services.get<ShellService>().doExitGame();
        wait(1);
        start("mid");
    }

    int pointers() {
        const auto shown = widgets();
        return static_cast<int>(
            std::ranges::count(shown, std::string("guide_pointer"), &drive::Widget::name));
    }

    TutorialService& guides() { return game().services.get<TutorialService>(); }
};

TEST_F(FeatureGuides, TheShopGuideLeadsToTheWeaponAndIsEnteredOnceHoweverOftenItIsShown) {
    EXPECT_FALSE(shows("Image_8")) << "hidden until a boss win shows it";
    guides().showActivityGuide();
    guides().showActivityGuide();
    EXPECT_EQ(pointers(), 1);
    EXPECT_TRUE(game().user.isGuiding);
    EXPECT_TRUE(shows("主城的商店里出售稀有装备，快去看看吧！"));
    tap("btn_main");
    guides().showActivityGuide();
    EXPECT_EQ(pointers(), 1);
    tap("img_shop");
    ASSERT_TRUE(waitUntil([this] { return screen() == "shopUI" && shows("guide_pointer"); }, 5));
    guides().showActivityGuide();
    EXPECT_EQ(pointers(), 1) << "a step that waited is not entered again";
    const auto pieces = game().items.userEquips().size();
    tap("btn_buy");
    wait(1);
    EXPECT_EQ(game().items.userEquips().size(), pieces + 1);
    EXPECT_THAT(sent("updateGuideIndex"), ElementsAre("{}"));
    EXPECT_EQ(game().user.guideIndex, 2) << "the player information that follows brings the next guide";

    EXPECT_EQ(picture("Button_end"), "res/ui/button2/btn_25.png");
    tap("Button_end");
    EXPECT_FALSE(shows("Image_8"));
    EXPECT_FALSE(game().user.isGuiding);
    guides().showActivityGuide();
    EXPECT_TRUE(shows("你已经攒了很多用不上的装备，把它们熔炼掉吧！"))
        << "past the furnace's gate, its guide is next";
}

TEST_F(FeatureGuides, NoGuideShowsWhileTheyAreSwitchedOffOrTheFirstTutorialRuns) {
    player().guideIndex2 = 2;
    game().services.get<ShellService>().doExitGame();
    wait(1);
    start("mid");
    game().services.get<ShellService>().activityGuide();
    EXPECT_FALSE(shows("Image_8"));
}

TEST_F(FeatureGuides, TheSmeltingGuideWaitsForItsTargetToShowAndLeadsIntoTheBag) {
    player().guideIndex = 2;
    game().services.get<ShellService>().doExitGame();
    wait(1);
    start("mid");
    guides().showActivityGuide();
    EXPECT_TRUE(shows("你已经攒了很多用不上的装备，把它们熔炼掉吧！"));
    EXPECT_FALSE(shows("pnl_dim")) << "its target is on a screen that does not show";
    tap("btn_battle");
    wait(1);
    EXPECT_TRUE(shows("pnl_dim"));
    tap("Button_battleSetting");
    EXPECT_EQ(screen(), "bagUI");
    EXPECT_TRUE(game().user.isGuiding);
    EXPECT_EQ(pointers(), 1);
}

} // namespace
} // namespace ember
