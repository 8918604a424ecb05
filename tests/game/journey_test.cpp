#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "features/territory/map/world_map.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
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
        // Once sweeps open, the next boss stands on the right beside the last one beaten.
        tap(shows("btn_boss") ? "btn_boss" : "btn_right_boss");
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

    /// Fights boss after boss; after a lost one the player stays away for a day, and comes back to the
    /// report of what the hero won meanwhile.
    void climbTo(const std::string& account, int bosses) {
        for (int round = 0; round < 80 && game().user.bossesKilled() < bosses; ++round) {
            const int before = game().user.bossesKilled();
            idle(240);
            wearWhatIsBetter();
            sellTheRest();
            ASSERT_NO_FATAL_FAILURE(challengeBoss());
            if (game().user.bossesKilled() == before) {
                ASSERT_NO_FATAL_FAILURE(stayAway(account, 8 * 3600));
            }
        }
        ASSERT_GE(game().user.bossesKilled(), bosses);
    }

    void stayAway(const std::string& account, double seconds) {
        pause();
        goTo("btn_main");
        tap("btn_more");
        tap("btn_logout");
        tap("btn_yes");
        passTime(seconds);
        start(account);
        letHeroFight();
        ASSERT_TRUE(waitUntil([this] { return isOpen("BattleReport"); }));
        dismissAll();
    }
};

TEST_F(Journey, FromANewHeroToTheFurnaceAndBackAfterANightAway) {
    start("new");
    letHeroFight();
    ASSERT_NO_FATAL_FAILURE(followTheTutorial());
    // The feature guides that the boss wins would bring have tests of their own; here they stay off, so that
    // every tap below is the player's own.
    player().guideIndex2 = game().user.guideIndex2 = 2;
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

/// The rest of the game by taps, from where a new player's first hours end: `mid` climbs to the arena and
/// fights there, claims a growth task, joins the guild that `late` runs from a second client, chats with it
/// both ways and replays a fight; `late` marches on the world map.
class WholeGame : public Journey {
protected:
    WholeGame() : other(drive::Options{.sandbox = &server()}) {
        other.launch();
        other.wire().hold("pve");
    }
    void TearDown() override {
        EXPECT_THAT(other.problems(), IsEmpty());
        Journey::TearDown();
    }

    /// The payment's place in the journey: diamonds bought through the platform and credited here, once
    /// charging is built.
    void payForDiamonds() {}

    /// Runs both clients, so that each hears what the other sent through the chat server.
    void both(double seconds) {
        for (double done = 0; done < seconds; done += 0.05) {
            wait(0.05);
            other.wait(0.05);
        }
    }
    void otherTap(const std::string& target) {
        other.tap(target);
        other.wait(0.1);
    }
    Texts otherTexts() {
        Texts shown;
        for (const auto& each : other.widgets()) shown.push_back(each.text);
        return shown;
    }
    void finishFight(const std::string& after) {
        ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
        wait(2);
        touch({320, 568});
        ASSERT_TRUE(waitUntil([this, after] { return shows(after); }));
        settle();
    }
    /// Opens the chat window from the home screen's chat bar and sends a line to the guild; the window stays
    /// open on the guild's channel.
    static void sayInGuild(drive::Driver& client, const std::string& line) {
        client.tap("img_chatback");
        client.wait(0.1);
        client.tap("Button_clubChat");
        client.wait(0.1);
        client.type("editBox", line);
        client.tap("Button_send");
        client.wait(0.1);
    }

    drive::Driver other;
};

TEST_F(WholeGame, ToTheArenaIntoAGuildAndItsChatThroughAReplayWhileTheLeaderMarches) {
    start("mid");
    letHeroFight();
    ASSERT_NO_FATAL_FAILURE(climbTo("mid", gate::pvp.value));
    pause();

    // A growth task claimed: the login day's reward.
    goTo("btn_main");
    tap("btn_task");
    ASSERT_TRUE(isOpen("TaskGrow"));
    tap("btn_getlogin");
    EXPECT_THAT(toasts(), Contains("领取成功"));
    payForDiamonds();

    // The arena: a challenge fought to its end, then a challenger's fight replayed.
    goTo("btn_main");
    tap("img_pk");
    ASSERT_TRUE(shows("lbm_score"));
    forgetRequests();
    tap("btn_attack#1");
    EXPECT_EQ(sent("pvp").size(), 1u);
    ASSERT_NO_FATAL_FAILURE(finishFight("lbm_score"));
    EXPECT_EQ(player().today["pvp"], 1);
    passTime(3 * 7200 + 10);
    tap("btn_replay");
    tap("btn_watch#1");
    EXPECT_EQ(sent("pvpReplay").size(), 1u);
    ASSERT_NO_FATAL_FAILURE(finishFight("list_replays"));
    tap("btn_close");

    // The guild: found by its id, asked to join, and let in by its leader in the other client.
    other.start("late");
    const sandbox::Guild& guild = *sandbox::guildOf(server().realm, other.player());
    goTo("btn_main");
    tap("img_cvc");
    ASSERT_EQ(screen(), "clubUI");
    tap("btn_search");
    type("edit_search", toText(guild.cid));
    tap("btn_find");
    tap("btn_head#1");
    tap("btn_apply");
    EXPECT_THAT(toasts(), Contains("申请成功"));
    otherTap("img_cvc");
    otherTap("btn_member");
    otherTap("btn_apply");
    ASSERT_TRUE(other.kit().dialogs.isOpen("ClubApply"));
    otherTap("btn_agree#1");
    otherTap("btn_close");
    otherTap("btn_main");
    goTo("btn_main");
    tap("img_cvc");
    ASSERT_EQ(screen(), "clubMember");
    EXPECT_EQ(game().user.clubid, guild.cid);
    both(0.5);

    // Chat both ways through the chat server's socket.
    goTo("btn_main");
    sayInGuild(*this, "大家好，我是新人");
    both(0.5);
    sayInGuild(other, "欢迎加入公会");
    both(0.5);
    EXPECT_THAT(otherTexts(), Contains(HasSubstr("大家好，我是新人")));
    EXPECT_THAT(texts(), Contains(HasSubstr("欢迎加入公会")));
    tap("Button_close");
    otherTap("Button_close");

    // The leader marches on a boss beside the home, and the march comes back with its log entry.
    otherTap("btn_throne");
    other.wait(1);
    sandbox::Realm& realm = server().realm;
    sandbox::world::setCell(realm,
                            {.x = 65, .y = 117, .type = sandbox::world::type::boss, .level = 1, .bossid = 1});
    auto& map = other.kit().screens.get<territory::WorldMap>();
    map.refreshMapInfo();
    other.wait(0.3);
    other.touch(Vec2{320, map.viewHeight() / 2} + Vec2(0, -190.8));
    other.wait(0.3);
    otherTap("btn_attack");
    ASSERT_TRUE(other.kit().dialogs.isOpen("ThroneMarch"));
    auto& units = dynamic_cast<ListView&>(*other.engine().stage.scene().find("list_units"));
    other.touch(units.row(0).find("pnl_state2")->worldBox().center());
    other.wait(0.1);
    otherTap("btn_march");
    sandbox::settleMarches(realm);
    const auto& log = sandbox::stateOf<sandbox::WarLog>(other.player()).entries;
    const std::size_t entries = log.size();
    ASSERT_EQ(sandbox::marchesOf(realm, other.player().uid).size(), 1u);
    passTime(60);
    other.wait(0.1);
    sandbox::settleMarches(realm);
    EXPECT_EQ(log.size(), entries + 1);
    EXPECT_TRUE(sandbox::marchesOf(realm, other.player().uid).empty());
}

} // namespace
} // namespace ember
