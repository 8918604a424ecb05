#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/widgets/list_view.h"
#include "features/territory/map/world_map.h"
#include "model/fixed_tables.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/partners.h"
#include "model/user.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "support/recording_host.h"

namespace ember {
namespace {

/// The game as a player plays it, by taps alone.
class Journey : public ClientTest {
protected:
    explicit Journey(drive::Options options = {}) : ClientTest(std::move(options)) {}

    /// Into the game as that player, the way that the platform signs players in.
    virtual void enter(const std::string& account) { start(account); }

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

    /// Taps whatever a feature guide points at, until it points no more. A guide that does not go on
    /// after the tap on its target leaves the player, held behind its dimmer, no way but to close the app
    /// and come back: the guide shows again only at a later boss win.
    void followTheGuides(const std::string& account) {
        Weak<Node> last;
        for (int step = 0; step < 20; ++step) {
            if (!waitUntil([this] { return shows("guide_pointer"); }, 3)) return;
            Node* target = widget("guide_pointer").node->parent();
            if (target == last.lock().get()) {
                launch();
                enter(account);
                letHeroFight();
                return;
            }
            last = handleOf(target);
            touch(target->worldBox().center());
            wait(1);
        }
    }

    /// What a player does with the loot between two bosses.
    void growStronger() {
        wearWhatIsBetter();
        enhanceWhatIsWorn();
        if (!game().roster.partnerlist.empty()) dressThePartner();
        sellTheRest();
    }

    /// What a player back from a night away does first: claims the growth tasks' rewards, and buys the
    /// shop's pieces of the hero's own level with their diamonds.
    void spendTheGains() {
        goTo("btn_main");
        tap("btn_task");
        for (int claims = 0; claims < 5 && shows("btn_getmr") && text("btn_getmr") == "领取"; ++claims)
            tap("btn_getmr");
        goTo("btn_main");
        if (!gate::shop.isOpen(game().user)) return;
        tap("img_shop");
        for (int place = 9; place >= 1; --place) {
            if (shows("btn_buy#" + toText(place))) tap("btn_buy#" + toText(place));
        }
    }

    /// Coins into each piece worn, a few levels a time, as far as the piece's level allows.
    void enhanceWhatIsWorn() {
        goTo("btn_equip");
        for (const int slot : allSlots) {
            if (!game().items.worn(hero, slot)) continue;
            tap("equip_" + toText(slot));
            if (shows("btn_qianghua")) {
                tap("btn_qianghua");
                for (int more = 0; more < 5 && shows("btn_enhance"); ++more) {
                    tap("btn_enhance");
                    if (std::ranges::count(toasts(), "强化成功！") == 0) break;
                }
            }
            dismissAll();
        }
    }

    /// The world opens with the partners: a home is built, and its first recruit hired and sent to fight.
    void hireAPartner() {
        goTo("btn_throne");
        ASSERT_EQ(screen(), "ThroneMy");
        tap("btn_build");
        wait(sandbox::homeBuildSeconds + 2);
        ASSERT_EQ(screen(), "ThroneMap");
        tap("btn_mercenary");
        tap("btn_free");
        tap("btn_recruit");
        tap("btn_hire");
        tap("btn_yes");
        dismissAll();
        goTo("btn_hire");
        ASSERT_EQ(screen(), "partnerUI");
        tap("btn_fight");
        ASSERT_NE(player().partnerid, 0);
    }

    /// The partner wears the best of what the hero left in the bag.
    void dressThePartner() {
        goTo("btn_hire");
        for (const int slot : allSlots) {
            if (game().items.worn(game().user.partnerid, slot)) continue;
            tap("equip_" + toText(slot));
            if (shows("btn_sell")) tap("btn_sell#1");
            dismissAll();
        }
    }

    /// From home to the arena, and one challenge fought to its end.
    void fightInTheArena() {
        goTo("btn_main");
        tap("img_pk");
        ASSERT_TRUE(shows("lbm_score"));
        forgetRequests();
        tap("btn_attack#1");
        EXPECT_EQ(sent("pvp").size(), 1u);
        ASSERT_NO_FATAL_FAILURE(finishFight("lbm_score"));
        EXPECT_EQ(player().today["pvp"], 1);
    }

    /// Waits for the result panel of the fight on the shared fight screen, closes it with a tap, and waits
    /// for what shows after.
    void finishFight(const std::string& after) {
        ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
        wait(2);
        touch({320, 568});
        ASSERT_TRUE(waitUntil([this, after] { return shows(after); }));
        settle();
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
        enter(account);
        letHeroFight();
        ASSERT_TRUE(waitUntil([this] { return isOpen("BattleReport"); }));
        dismissAll();
    }
};

TEST_F(Journey, ANewHeroGrowsFromTheTutorialThroughTheGuidesAndAPartnerToTheArena) {
    start("new");
    letHeroFight();
    ASSERT_NO_FATAL_FAILURE(followTheTutorial());
    for (int round = 0; round < 60 && game().user.bossesKilled() < gate::pvp.value; ++round) {
        const int before = game().user.bossesKilled();
        if (gate::partner.isOpen(game().user) && game().roster.partnerlist.empty()) {
            ASSERT_NO_FATAL_FAILURE(hireAPartner());
        }
        growStronger();
        ASSERT_NO_FATAL_FAILURE(challengeBoss());
        followTheGuides("new");
        if (game().user.bossesKilled() == before) {
            ASSERT_NO_FATAL_FAILURE(stayAway("new", 8 * 3600));
            spendTheGains();
        }
    }
    ASSERT_GE(game().user.bossesKilled(), gate::pvp.value);
    EXPECT_GE(player().guideIndex, 3) << "both feature guides told the server that they were followed";
    EXPECT_THAT(sent("setEquip2"), Not(IsEmpty()));
    pause();
    expectBooksAgree();

    ASSERT_NO_FATAL_FAILURE(fightInTheArena());
}

/// The rest of the game by taps, on a phone whose host app signs in and pays: `mid` climbs to the arena and
/// fights there, claims a growth task, buys diamonds and the first charge's reward, replays a fight, joins
/// the guild that `late` runs from a second client and chats with it both ways; `late` marches on a boss of
/// the world map and replays the march's report.
class WholeGame : public Journey {
protected:
    explicit WholeGame(
        const std::shared_ptr<RecordingHost>& made = std::make_shared<RecordingHost>(DeviceSystem::Android))
        : Journey({.host = made}), app(*made), other(drive::Options{.sandbox = &server()}) {
        other.launch();
        other.wire().hold("pve");
    }
    void TearDown() override {
        EXPECT_THAT(other.problems(), IsEmpty());
        Journey::TearDown();
    }

    /// Through the channel's sign-in, which the host reports.
    void enter(const std::string& account) override {
        ASSERT_TRUE(waitUntil([this] { return shows("login_button"); }));
        wait(0.5);
        dismissAll();
        host("LoginByString", "success|" + account + "|secret-code");
        settle();
        tap("login_button");
        ASSERT_TRUE(waitUntil([this] {
            return client().game() && game().services.get<ShellService>().isInGame() &&
                   !shows("res/ui/game-loadingNew.json");
        }));
        wait(0.5);
        dismissAll();
        kit().messages.purgeMessages();
        forgetRequests();
    }

    /// Diamonds bought through the channel: the server credits them on the provider's word, and the client
    /// reads them back a few seconds after the channel reports success.
    void payForDiamonds() {
        constexpr Amount yuan = 20, diamondsPerYuan = 10;
        goTo("btn_main");
        const Amount diamonds = game().user.ug;
        app.taken();
        tap("btn_charge");
        ASSERT_TRUE(isOpen("Charge"));
        ASSERT_EQ(text("lbl_price#2"), "￥" + toText(yuan));
        tap("btn_buy#2");
        const Texts calls = app.taken();
        const auto pay = std::ranges::find_if(
            calls, [](const std::string& call) { return call.starts_with("MyPlatform.PlatformPay"); });
        ASSERT_NE(pay, calls.end());
        const std::string key = R"("order_id":")";
        const std::string order = pay->substr(pay->find(key) + key.size());
        EXPECT_EQ(server().handle("/pay/notify?order=" + order.substr(0, order.find('_')), "").body,
                  "success");
        app.functions["PlatformPay"]("success|x");
        EXPECT_THAT(toasts(), Contains("支付成功，您的钻石将在30秒内到账!"));
        wait(5.2);
        EXPECT_EQ(game().user.ug, diamonds + yuan * diamondsPerYuan);
        dismissAll();
        EXPECT_EQ(text("lbm_ug"), toText(diamonds + yuan * diamondsPerYuan));
    }

    /// The day's first charge earns the reward of the charge activity, claimed in the activity centre.
    void claimTheFirstChargeReward() {
        goTo("btn_main");
        tap("img_activity");
        // Its banner lies below the first few, a swipe down the list.
        drag({320, 300}, {320, 700});
        wait(2);
        int place = 0;
        bool found = false;
        for (const auto& each : widgets()) {
            if (each.name != "img_banner") continue;
            ++place;
            found = each.picture == "res/ui/img_activity/images_6.jpg";
            if (found) break;
        }
        ASSERT_TRUE(found);
        tap("img_banner#" + toText(place));
        ASSERT_TRUE(isOpen("Activity6"));
        const Amount coins = game().user.ucoin;
        tap("btn_get#1");
        EXPECT_EQ(text("btn_get#1"), "已领取");
        EXPECT_EQ(game().user.ucoin, coins + 100000);
        dismissAll();
    }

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

    RecordingHost& app;
    drive::Driver other;
};

TEST_F(WholeGame, ToTheArenaThroughAPaymentIntoAGuildAndItsChatWhileTheLeadersMarchIsReportedAndReplayed) {
    enter("mid");
    letHeroFight();
    ASSERT_NO_FATAL_FAILURE(climbTo("mid", gate::pvp.value));
    pause();

    // A growth task claimed: the login day's reward.
    goTo("btn_main");
    tap("btn_task");
    ASSERT_TRUE(isOpen("TaskGrow"));
    tap("btn_getlogin");
    EXPECT_THAT(toasts(), Contains("领取成功"));
    ASSERT_NO_FATAL_FAILURE(payForDiamonds());
    ASSERT_NO_FATAL_FAILURE(claimTheFirstChargeReward());

    // The arena: a challenge fought to its end, then a challenger's fight replayed.
    ASSERT_NO_FATAL_FAILURE(fightInTheArena());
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

    // Its report, read from the war log and its fight replayed over it.
    otherTap("btn_record");
    other.wait(0.5);
    ASSERT_TRUE(other.kit().dialogs.isOpen("ThroneBattleLog"));
    otherTap("btn_view#1");
    other.wait(0.5);
    ASSERT_TRUE(other.kit().dialogs.isOpen("ThroneReportBoss"));
    other.requests();
    otherTap("btn_replay");
    const auto asked = other.requests();
    EXPECT_THAT(asked, Contains(testing::Field(&drive::SentRequest::func, "getBossReplay")));
    ASSERT_TRUE(
        other.waitUntil([this] { return other.game().services.get<FightService>().hasShowResult(); }, 600));
    other.wait(2);
    other.touch({320, 568});
    ASSERT_TRUE(other.waitUntil([this] { return other.find("btn_replay").has_value(); }));
    EXPECT_TRUE(other.kit().dialogs.isOpen("ThroneReportBoss"));
}

} // namespace
} // namespace ember
