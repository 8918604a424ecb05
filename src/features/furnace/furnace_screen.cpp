/*
 * Fills up to six slots with equipment, destroys it on request and books what comes back. A smelt
 * runs from doRonglian through an optional question to smelt, which waits for the flames before it
 * sends the request, and then to onSmelted, which books the yield and fills the slots anew. The
 * forge info and offers are fetched one after the other and kept here, where the forging dialog
 * reads and changes them. Until both are there, goToDazao does not open that dialog.
 */
#include "features/furnace/furnace_screen.h"

#include "features/furnace/commands.h"
#include "features/furnace/improved_slots.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "kit/animation.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr std::size_t slotCount = 6;
constexpr double infoLastsSeconds = 60, burnSeconds = 1.2;
// fillSlots and fire find the flames by this tag, so no other child of a slot may carry it.
constexpr int fireTag = 4100, fireOrder = 3;
/// From here on a growth task may be done.
constexpr Amount taskPoints = 1500;
// The ordinary gate with a message of its own. It decides both whether Panel_23 is visible and
// whether goToDazao goes on.
constexpr Gate forgingGate = gate::ordinary.saying("人物达到{1}级时开启普通打造");

struct Fragment {
    int itemid;
    Color ink;
};
// In the order of Yield::suitFragments, since bookByProducts pairs the two arrays by index.
constexpr std::array<Fragment, 3> suitFragments{{{item::redFragment, color::red},
                                                 {item::yellowFragment, {255, 255, 0}},
                                                 {item::blueFragment, {0, 0, 255}}}};

} // namespace

FurnaceScreen::FurnaceScreen(GameParts& game)
    : Screen(game.kit, "res/ui/equip-ronglian-new.json"), game_(game) {
    onClick("btn_bag", [this] {
        switchTo(route::BagUI{});
        game_.services.get<BagService>().doOpenNormal(game_.user.isGuiding);
    });
    onClick("btn_ronglian", [this] { doRonglian(); });
    onClick("btn_forge", [this] { goToDazao(); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpRonglian"}); });
    for (std::size_t place = 0; place < slotCount; ++place)
        onClick(slot(place), [this, place] { onSlotTapped(place); });
    ui.check("chk_effects").setSelected(true);
    addAnimation(ui.node("pnl_hearth"), {"res/effects/ronglianfire.plist", "ronglian_%03d.png"})
        .setOverlay(false);
}

void FurnaceScreen::onShow(const route::EquipRonglian& args) {
    ui.node("Panel_23").setVisible(forgingGate.isOpen(game_.user));
    // Pieces handed over by the opener win; without them the bag chooses.
    fillSlots(args.pieces.empty() ? game_.services.get<BagService>().pickForSmelting() : args.pieces);
    if (equips_.empty()) toast(tr("当前没有可熔炼的装备"));

    // Info fetched at second 1000 is still used at 1060 and fetched again after that. On a fetch,
    // openForging travels along and the dialog opens only once the offers have arrived.
    if (!info_ || kit.engine.clock.getSystemTime() - info_->forgets > infoLastsSeconds) {
        getForgeInfo(args.openForging);
    } else if (args.openForging) {
        goToDazao();
    }
}

void FurnaceScreen::getForgeInfo(bool openForging) {
    requestAlert<ForgeInfo>({}, [this, openForging](const ForgeInfo& forge) {
        info_ = forge;
        showPoints();
        // Asked for only after the info has come, so that by the time goToDazao runs both have
        // been stored.
        requestAlert<furnace::ForgeOffers>({}, [this, openForging](const furnace::ForgeOffers& offers) {
            offers_.take(offers.pieces);
            if (openForging) goToDazao();
        });
    });
}

// Takes negative amounts too, which is how the forging dialog pays. Throws if the info has not
// been fetched.
void FurnaceScreen::addPoints(Amount points) {
    info_.value().forgepoint += points;
    showPoints();
}

void FurnaceScreen::showPoints() {
    // Keeps the user model's copy of the points in step with the info; a change that bypasses
    // showPoints would leave it behind.
    game_.user.ronglian = info().forgepoint;
    ui.label("lbl_forgepoint").setText(toText(info().forgepoint));
}

void FurnaceScreen::goToDazao() {
    if (!game_.passes(forgingGate)) return;
    if (!info_ || !offers_.isComplete()) return toast(tr("请退出界面,重新刷新"));
    showDialog(route::EquipRonglianDazao{});
}

// Places count from 0 and the layout's names from 1: place 0 is "slot_1", place 5 is "slot_6".
Panel& FurnaceScreen::slot(std::size_t place) const {
    return ui.panel("slot_" + std::to_string(place + 1));
}

// Takes its list by value, so equips_ itself can be passed in, as onSlotTapped does. Pieces beyond
// the sixth are dropped, slots without a piece are cleared with null, and flames left from a smelt
// are removed.
void FurnaceScreen::fillSlots(std::vector<Equip> pieces) {
    equips_ = std::move(pieces);
    if (equips_.size() > slotCount) equips_.resize(slotCount);
    for (std::size_t place = 0; place < slotCount; ++place) {
        slot(place).removeChildByTag(fireTag);
        game_.slots.setEquipImg(slot(place), place < equips_.size() ? equips_[place] : nullptr);
    }
}

void FurnaceScreen::onSlotTapped(std::size_t place) {
    if (smelting_) return;
    if (place >= equips_.size()) return game_.services.get<BagService>().doOpenRonglianEquip();
    // Later pieces move up: with A, B and C in the slots, a tap on B leaves A and C in the first
    // two.
    equips_.erase(equips_.begin() + static_cast<std::ptrdiff_t>(place));
    fillSlots(equips_);
}

// Works as a toggle for each filled slot: flames that are there go out, and new ones are lit only
// while effects are switched on.
void FurnaceScreen::fire() {
    for (std::size_t place = 0; place < equips_.size(); ++place) {
        Panel& holder = slot(place);
        if (holder.childByTag(fireTag)) {
            holder.removeChildByTag(fireTag);
        } else if (ui.check("chk_effects").isSelected()) {
            Sprite& flames = addAnimation(holder, {"res/effects/ronglianfire.plist", "ronglian_%03d.png"});
            flames.setName("fire");
            flames.setTag(fireTag);
            flames.setZOrder(fireOrder);
            flames.setScale(1.3);
        }
    }
}

void FurnaceScreen::doRonglian() {
    if (smelting_) return;
    if (!info_) return toast(tr("请退出界面,重新刷新"));
    if (equips_.empty()) return toast(tr("请选择熔炼装备！"));
    const std::string warning = forge::smeltWarning(tr, equips_, game_.user.isGuiding);
    if (warning.empty()) return smelt(equips_);
    // The question keeps its own copy of the list, so a yes smelts exactly the pieces the warning
    // was written for.
    alertYesNo(
        {.title = tr("熔炼确认"), .message = warning, .onYes = [this, pieces = equips_] { smelt(pieces); }});
}

void FurnaceScreen::smelt(const std::vector<Equip>& pieces) {
    smelting_ = true;
    fire();
    // Without effects there is nothing to watch, so the delay is 0. The callback holds copies of
    // the pieces and their ids, because the argument may refer to equips_, which can change before
    // the reply.
    after(ui.check("chk_effects").isSelected() ? burnSeconds : 0,
          [this, pieces, ids = equipToString(pieces)] {
              request<furnace::Smelted>({ids, game_.user.isGuiding},
                                        [this, pieces](const furnace::Smelted& smelted) {
                                            // Each of the three outcomes clears the flag; one that
                                            // did not would leave slots and button dead.
                                            smelting_ = false;
                                            onSmelted(pieces, smelted.yield);
                                        },
                                        {.onRefused =
                                             [this](const Reply& reply) {
                                                 smelting_ = false;
                                                 toast(tr("熔炼失败:{1}", reply.message()));
                                             },
                                         .onUnanswered = [this] { smelting_ = false; }});
          });
}

void FurnaceScreen::onSmelted(const std::vector<Equip>& pieces, const forge::Yield& yield) {
    const bool guided = game_.user.isGuiding;
    toast(tr("成功！获得 {1} 点熔炼值！", yield.points));
    addPoints(yield.points);
    // Compares the new total, not the gain: 1400 points and a yield of 100 reach 1500 and refresh
    // the task.
    if (info().forgepoint >= taskPoints) game_.services.get<CampaignService>().refreshtask();
    if (guided) guidedSmeltDone_ = true;

    bookRecast(yield.recast);
    bookByProducts(yield);
    // Destroyed pieces leave the bag before onShow asks it for the next ones to smelt.
    for (const Equip& piece : pieces) game_.items.removeEquipFromBag(piece->eid);
    kit.sounds.playEffect("consolidate");
    fillSlots({});

    auto improved = forge::improvedSlots(game_.party, yield.recast);
    // Both paths end in onShow, which fills the emptied slots again; with improvements to show,
    // that waits for the dialog's callback.
    if (guided || improved.empty()) return onShow({});
    showDialog(route::NewEquipWarm{std::move(improved), {lifetime, [this] { onShow({}); }}});
}

void FurnaceScreen::bookRecast(const std::vector<Equip>& pieces) {
    for (const Equip& piece : pieces) {
        const std::string name = getEquipName(game_.tables, *piece);
        piece->isAdvEquip() ? toast(tr("意外获得神器:{1}", name), color::red)
                            : toast(tr("意外获得新装备:{1}", name), starToColor(piece->star));
        // Marked before it enters the bag. The const reference protects only the handle, so the
        // mark is written to the piece itself.
        if (game_.user.isGuiding) piece->isguiding = true;
        game_.items.addEquipToBag(piece, false);
    }
    if (!pieces.empty()) kit.sounds.playEffect("newequip");
}

void FurnaceScreen::bookByProducts(const forge::Yield& yield) {
    if (yield.stones != 0) {
        toast(tr("获得 {1} 强化石！", yield.stones));
        game_.ledger.addUserJinghua(yield.stones);
    }
    if (yield.oil > 0) {
        toast(tr("获得 {1} 祝福油！", yield.oil));
        game_.items.addItem(item::blessingOil, yield.oil);
    }
    if (yield.artifactFragments != 0)
        game_.ledger.addItemArr({{item::artifactFragment, yield.artifactFragments}});
    // A yield of 0, 2, 0 adds two yellow fragments with a single message; colours with a count of
    // 0 are passed over.
    for (std::size_t i = 0; i < suitFragments.size(); ++i) {
        const auto [itemid, ink] = suitFragments[i];
        const Amount count = yield.suitFragments[i];
        if (count == 0) continue;
        toast(tr("获得 {1} {2}！", count, game_.tables.getItemName(itemid)), ink);
        game_.items.addItem(itemid, count);
    }
}

} // namespace ember
