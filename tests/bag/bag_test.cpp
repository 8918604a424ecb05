/*
 * Builds the game in which the bag tests run: the shell, the territory and the bag are installed
 * as they are, while their neighbours are replaced by services and views that write a line into
 * one journal. A tap in a test runs through the bag's own code and ends as a service call or an
 * opened route, which the test then reads back as text. The installation hangs on the creation of
 * a game, so nothing exists before start(). Helpers make pieces, fill the store and read the
 * screen.
 */
#include "bag/bag_test.h"

#include <ranges>

#include "contracts/campaign.h"
#include "contracts/challenges.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/game.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/skills.h"
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "features/bag/install.h"
#include "features/mining/opening.h"
#include "features/shell/install.h"
#include "features/territory/install.h"
#include "kit/view.h"
#include "model/partners.h"

namespace ember {
namespace {

// A null piece is a normal argument here: it stands for taking a piece off, as in "dress none 3
// 0".
std::string idOf(const Equip& piece) {
    return piece ? toText(piece->eid) : "none";
}

std::string words(const Value::List& parts) {
    return join(parts, " ");
}

// Notes the requests without carrying them out, so the store still shows a piece as worn after a
// test has taken it off.
struct Equipment : EquipmentService {
    explicit Equipment(Texts& notes) : journal(notes) {}
    void dressEquip(Equip piece, int slot, bool offer) override { note("dress", piece, slot, offer); }
    void changeEquip(Equip piece, int slot, bool held) override { note("change", piece, slot, held); }
    void showNewEquipTips(int slot) override { journal.push_back(words({"mark hero", slot})); }
    void note(const char* call, const Equip& piece, int slot, bool flag) {
        journal.push_back(words({call, idOf(piece), slot, int{flag}}));
    }

    // Refers to the fixture's journal, which the partners and the views share, so the lines of all
    // of them stand in the order of the calls.
    Texts& journal;
};

struct Partners : PartnerService {
    explicit Partners(Texts& notes) : journal(notes) {}
    void doEquip(Equip piece, int slot, bool offer) override {
        journal.push_back(words({"partner wears", idOf(piece), slot, int{offer}}));
    }
    void showPartnerNewEquipTips(int slot, PartnerId id) override {
        // The id comes before the slot here, the other way round from the parameters: "mark
        // partner 50 3" is partner 50, slot 3.
        journal.push_back(words({"mark partner", id, slot}));
    }

    Texts& journal;
};

// clang-format off
Value::List argumentsOf(const Route auto&) { return {}; }
// These plain functions win over the template above, which leaves a route with its name alone.
// They must stand before Noting: a later one would not be found there, and the template would be
// taken silently.
Value::List argumentsOf(const route::EquipDetail& to) { return {idOf(to.piece)}; }
Value::List argumentsOf(const route::GemEmbed& to) { return {idOf(to.piece)}; }
Value::List argumentsOf(const route::EquipChuancheng& to) { return {idOf(to.source), idOf(to.target)}; }
Value::List argumentsOf(const route::EquipTunshi& to) { return {idOf(to.piece), equipToString(to.materials.value_or(std::vector<Equip>()))}; }
// The brackets keep a list of pieces, even an empty one, apart from the word for the forging page.
Value::List argumentsOf(const route::EquipRonglian& to) { return {to.openForging ? "forging" : "[" + equipToString(to.pieces) + "]"}; }
Value::List argumentsOf(const route::GemUp& to) { return {to.gem}; }
Value::List argumentsOf(const route::SkillNew& to) { return {"[" + join(to.rows | std::views::transform(&LearnedSkill::id), ",") + "]", to.loadoutType}; }
Value::List argumentsOf(const route::SweepBoss& to) { return {to.mapid, int{to.fromBag}}; }
Value::List argumentsOf(const route::QuickBattle& to) { return {int{to.mode == route::QuickBattle::Mode::Elite}, to.pvtInfo.frontier(1)}; }
Value::List argumentsOf(const route::DarkTower& to) { return {int{to.tower.has_value()}, int{to.buyStamina}}; }
Value::List argumentsOf(const route::MiningToolUpgrade& to) { return {to.level, int{to.fromBag}}; }
// clang-format on

template <template <class> class Kind, Route R>
class Noting final : public Kind<R> {
public:
    Noting(Kit& shared, Texts& journal) : Kind<R>(shared, "res/ui/bag-item.json"), journal_(journal) {
        // The layout only lends the view a root. Its children go, so that they do not turn up
        // among the widgets that a test looks for.
        this->root().removeAllChildren();
    }

private:
    void onShow(const R& route) override {
        Value::List parts = argumentsOf(route);
        parts.insert(parts.begin(), R::name);
        journal_.push_back(words(parts));
    }

    Texts& journal_;
};

template <template <class> class Kind, Route... R>
void addNoting(ViewRegistry& registry, GameParts& game, Texts& journal) {
    (registry.add<Noting<Kind, R>>(game.lifetime, game.kit, journal), ...);
}

} // namespace

BagTest::BagTest() {
    // Drops what was connected before, so that a new game gets the parts listed below and nothing
    // else from this signal.
    client().gameCreated = {};
    client().gameCreated.connect(lifetime, [this](Game& game) {
        using namespace route;
        installShell(game);
        installTerritory(game);
        installBag(game);
        game.services.provide<EquipmentService, Equipment>(journal);
        game.services.provide<PartnerService, Partners>(journal);
        game.services.provide<MiningService, MineOpening>(game);
        addNoting<Screen, MainUI, EquipUI, EquipRonglian, SkyTower, DarkTower, MineMap, ThroneMap, ThroneMy>(
            game.kit.screens, game, journal);
        addNoting<Dialog, EquipDetail, GemEmbed, EquipChuancheng, EquipTunshi, GemUp, PetUpgrade, SkillNew,
                  SweepBoss, QuickBattle, BattleSet, MiningMerge, MiningToolUpgrade, ThroneVow, ThroneState>(
            game.kit.dialogs, game, journal);
    });
}

void BagTest::startEmpty() {
    // Must be set before start(), because the bag is asked for while the game is entered.
    replyWith("getBag", "[1,{},{},{}]");
    start("mid");
    // Entering may open noted views too; the first calls() of a test should hold its own doings.
    journal.clear();
}

Equip BagTest::make(EquipRecord record) {
    if (record.ceid == 0)
        record.ceid = 10000 * record.etype + 1000 * std::max(record.ejob, 1) + 1 + (record.lv + 4) / 5;
    if (record.p1 == 0) record.p1 = prop::maxHp;
    // Overwrites a ptable given by the caller; properties have to come in through pstr.
    record.ptable = Props::parse(record.pstr);
    return std::make_shared<EquipRecord>(std::move(record));
}

Equip BagTest::own(EquipRecord record) {
    const Equip piece = make(std::move(record));
    items().addOwnedPiece(piece);
    return piece;
}

void BagTest::hire(PartnerId id, int job) {
    PartnerRoster& roster = game().roster;
    roster.partnerlist.push_back(
        std::make_shared<PartnerRecord>(PartnerRecord{.partnerid = id, .mainp = job}));
    // The current partner remains the first one hired, however many follow.
    roster.curPartner = roster.partnerlist.front();
}

void BagTest::openBag() {
    kit().screens.switchTo(route::BagUI{});
    bag().doOpenNormal(true);
    settle();
}

Texts BagTest::told() {
    // Copied before the purge, which would otherwise take the texts away unread.
    const Texts shown = toasts();
    kit().messages.purgeMessages();
    return shown;
}

Texts BagTest::textsOf(const std::string& name) {
    Texts found;
    for (const auto& each : widgets()) {
        if (each.name == name) found.push_back(each.text);
    }
    return found;
}

} // namespace ember
