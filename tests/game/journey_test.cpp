#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A new player's first hours, by taps alone.
class Journey : public ClientTest {
protected:
    /// Says yes to every question and closes every dialog.
    void dismissAll() {
        for (int left = 20; left > 0 && (kit().dialogs.isShowing() || !alert().empty()); --left) {
            tap(!alert().empty() && shows("btn_yes") ? "btn_yes"
                : shows("btn_close")                 ? "btn_close"
                                                     : "btn_cancel");
        }
    }

    void goTo(const std::string& barButton) {
        dismissAll();
        tap(barButton);
    }

    void wearWhatIsBetter() {
        goTo("btn_equip");
        for (const int slot : std::set(game().user.newSlots)) {
            tap("equip_" + toText(slot));
            if (isOpen("EquipDetail")) tap("btn_change");
            if (shows("btn_sell")) tap("btn_sell#1");
            dismissAll();
        }
    }

    /// A full bag would have the server sell the good drops too.
    void sellTheRest() {
        goTo("btn_battle");
        tap("Button_battleSetting");
        for (const char* quality : {"btn_star_0", "btn_star_1", "btn_star_2"}) {
            tap("btn_sellmul");
            tap(quality);
            dismissAll();
        }
    }

    void challengeBoss() {
        goTo("btn_battle");
        tap("Button_battleSwitchMap");
        tap("btn_boss");
        ASSERT_TRUE(waitUntil([this] { return shows("battle_result"); }, 300));
        wait(2);
        tap("battle_result");
        wait(1);
    }

    /// The first-play tutorial, by taps on the controls that it points at.
    void followTheTutorial() {
        const auto pointerShows = [this] { return shows("guide_pointer"); };
        tap("btn_battle");
        ASSERT_TRUE(waitUntil(pointerShows, 300));
        for (const char* target : {"btn_equip", "equip_1", "btn_sell"}) tap(target);
        wait(1);
        for (const char* target : {"btn_battle", "Button_battleSwitchMap", "btn_boss"}) tap(target);
        ASSERT_TRUE(waitUntil([this] { return shows("点击屏幕继续..."); }, 300));
        tap("battle_result");
        wait(1);
        tap("Button_growth");
        ASSERT_TRUE(waitUntil(pointerShows, 5));
        tap("btn_getmr");
        wait(1);
        tap("Button_end");
        wait(1);
    }

    void idle(double seconds) {
        goTo("btn_main");
        wait(seconds);
        logged.clear();
    }

    void expectBooksAgree() {
        const auto ids = [](const auto& pieces) {
            std::vector<Amount> keys;
            for (const auto& [eid, piece] : pieces) keys.push_back(eid);
            return keys;
        };
        const auto held = [](std::map<int, Amount> items) {
            std::erase_if(items, [](const auto& stack) { return stack.second == 0; });
            return items;
        };
        EXPECT_EQ(game().user.ucoin, player().ucoin);
        EXPECT_EQ(game().user.ug, player().ug);
        EXPECT_EQ(ids(game().items.userEquips()), ids(player().pieces));
        EXPECT_EQ(held(game().items.userItems()), held(player().items));
    }

    /// Lets the fight under way end, and no other begin.
    void pause() {
        wire().hold("pve");
        wait(120);
    }
};

TEST_F(Journey, FromANewHeroToTheFurnaceAndBackAfterANightAway) {
    start("new");
    letHeroFight();
    ASSERT_NO_FATAL_FAILURE(followTheTutorial());
    for (int round = 0; round < 60 && game().user.bossesKilled() < 16; ++round) {
        idle(240);
        wearWhatIsBetter();
        sellTheRest();
        ASSERT_NO_FATAL_FAILURE(challengeBoss());
    }
    ASSERT_EQ(game().user.bossesKilled(), 16);
    EXPECT_THAT(sent("setEquip2"), Not(IsEmpty()));
    idle(240);
    pause();

    goTo("btn_equip");
    tap("equip_1");
    tap("btn_qianghua");
    tap("btn_enhance");
    wait(2);
    EXPECT_EQ(game().items.worn(hero, etype::weapon)->uplv, 1);

    goTo("btn_main");
    drag({600, 900}, {40, 900});
    tap("img_ronglian");
    const auto pieces = game().items.userEquips().size();
    tap("btn_ronglian");
    wait(3);
    dismissAll();
    EXPECT_LT(game().items.userEquips().size(), pieces);
    expectBooksAgree();

    goTo("btn_main");
    tap("btn_more");
    tap("btn_logout");
    tap("btn_yes");
    passTime(8 * 3600);
    start("new");
    letHeroFight();
    ASSERT_TRUE(waitUntil([this] { return isOpen("BattleReport"); }));
    wait(120); // the report books only equipment; the coins come with the next fight
    pause();
    expectBooksAgree();
}

} // namespace
} // namespace ember
