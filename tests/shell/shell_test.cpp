/*
 * Builds a game in which the shell and the territory feature are real and the services around them
 * are stubs. The stubs and the emptied screens write what is asked of them as short texts into the
 * fixture's one journal, in the order it happens, and the tests read it through calls(). The
 * constructor merely connects to gameCreated; the stubs come into being when the game is made
 * during start(). The fight stub also hands its callbacks to the fixture, so that a test can
 * finish the fight.
 */
#include "shell/shell_test.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/game.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/territory.h"
#include "contracts/tutorials.h"
#include "features/shell/install.h"
#include "features/territory/install.h"
#include "model/ledger.h"

namespace ember {
namespace {

// Base of the stubs. The journal is held by reference, so all of them write into the fixture's
// list and a test can check the order across services.
template <class Service>
struct Noting : Service {
    explicit Noting(Texts& notes) : journal(notes) {}
    void note(std::string call) { journal.push_back(std::move(call)); }

    Texts& journal;
};

struct Bag : Noting<BagService> {
    using Noting::Noting;
    void getBag() override { note("getBag"); }
};

struct Campaign : Noting<CampaignService> {
    using Noting::Noting;
    void startNextBattle(bool notice) override { note(notice ? "battle with notice" : "battle"); }
    void onDeviceActive() override { note("onDeviceActive"); }
    void refreshtask(bool) override { note("refreshtask"); }
    void refreshStatistics() override { note("refreshStatistics"); }
    void setGuideIcon(std::string_view key) override { note("badge " + std::string(key)); }
};

struct Equipment : Noting<EquipmentService> {
    using Noting::Noting;
    // Calls back within the request itself, so what waits for the equipment goes on without any
    // reply.
    void getEquip(Owned<void()> onLoaded) override {
        note("getEquip");
        onLoaded();
    }
    void setSkillNewIcon() override { note("new skill"); }
};

struct Fight : Noting<FightService> {
    // Has a constructor of its own because it also needs the place where the callbacks are to be
    // put.
    Fight(Texts& notes, FightCallbacks& started) : Noting(notes), callbacks(started) {}
    void start(Owner, const battle::FightRequest& request, FightCallbacks given) override {
        // A Pvb request with mapId 3 reads "boss of map 3", and any other type "other fight 3".
        note((request.type == battle::BattleType::Pvb ? "boss of map " : "other fight ") +
             toText(request.mapId));
        callbacks = std::move(given);
    }
    void bookPrize(const battle::Prize& prize) override { note("prize of " + toText(prize.coin) + " coins"); }
    void create() override { note("fight screen"); }
    void onLvChange(int from, int to) override { note("level " + toText(from) + " to " + toText(to)); }

    FightCallbacks& callbacks;
};

struct Home : Noting<HomeService> {
    using Noting::Noting;
    void activityImg() override { note("red dots"); }
    void markNewGift() override { note("gift mark"); }
};

struct Partners : Noting<PartnerService> {
    using Noting::Noting;
    void loadRoster() override { note("loadRoster"); }
    void openScreen(std::vector<int> forcingUses) override {
        note("partner screen, forced by " + join(forcingUses, ","));
    }
};

struct Tutorials : Noting<TutorialService> {
    using Noting::Noting;
    // Once started, the tutorial counts as running for the rest of the test, as nothing here ends
    // it.
    void startNewPlayerGuide() override {
        note("tutorial");
        running = true;
    }
    bool isNewPlayerGuideRunning() const override { return running; }
    void showActivityGuide() override { note("feature guide"); }

    bool running = false;
};

// The general case gives just the route's name. For their own types the two plain overloads below
// are preferred to this template, and they add the argument that a test has to see.
std::string describe(const Route auto& route) {
    return std::string(route.name);
}
std::string describe(const route::PartnerUI& route) {
    return route.force ? "partnerUI forced" : "partnerUI";
}
std::string describe(const route::ThroneMap& route) {
    return "ThroneMap of " + toText(route.manor.food);
}

// Takes the place of a real screen: opening it leaves a note and nothing to tap.
template <Route R>
class NotingScreen final : public Screen<R> {
public:
    NotingScreen(Kit& shared, Texts& journal) : Screen<R>(shared, "res/ui/bookup.json"), journal_(journal) {
        // The layout is borrowed, so its children are removed; otherwise their texts and buttons
        // would mix with those under test.
        this->root().removeAllChildren();
    }

private:
    void onShow(const R& route) override { journal_.push_back(describe(route)); }

    Texts& journal_;
};

// The fold over the comma operator registers one screen for each route, all with the same journal.
template <Route... R>
void addScreens(GameParts& game, Texts& journal) {
    (game.kit.screens.add<NotingScreen<R>>(game.lifetime, game.kit, journal), ...);
}

} // namespace

ShellTest::ShellTest(drive::Options options) : ClientTest(std::move(options)) {
    // Replaces the signal and with it the connections made so far, which would otherwise run as
    // well when the game is made.
    client().gameCreated = {};
    client().gameCreated.connect(lifetime, [this](Game& game) {
        installShell(game);
        installTerritory(game);
        game.services.provide<BagService, Bag>(journal);
        game.services.provide<CampaignService, Campaign>(journal);
        game.services.provide<EquipmentService, Equipment>(journal);
        game.services.provide<FightService, Fight>(journal, fight);
        game.services.provide<HomeService, Home>(journal);
        game.services.provide<PartnerService, Partners>(journal);
        game.services.provide<TutorialService, Tutorials>(journal);
        addScreens<route::MainUI, route::EquipUI, route::BattleUI, route::PartnerUI, route::ThroneMap,
                   route::ThroneMy>(game, journal);
        // Comes last, so the hook finds the services and screens in place and can still replace
        // them.
        if (onGame) onGame(game);
    });
}

void ShellTest::start(const std::string& account) {
    ClientTest::start(account);
    journal.clear();
}

void ShellTest::sync() {
    // This only sends the request; the reply is handled during settle().
    game().ledger.loadUinfo();
    settle();
}

} // namespace ember
