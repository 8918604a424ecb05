#include "features/equipment/equip_detail.h"

#include "features/equipment/commands.h"

#include "contracts/bag.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "features/equipment/guide_pointers.h"
#include "kit/animation.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

constexpr int firstEnhanceableLevel = 11, firstSocketLevel = 36, firstLockableBand = 20;
/// The body grows with its text between these heights, and scrolls beyond.
constexpr double shortestBody = 190, tallestBody = 580;

/// The lowest enhancement of a full set; 0 when a slot is missing.
int wholeBodyLevel(const std::vector<Equip>& worn) {
    std::vector<int> levels;
    for (const Equip& piece : worn) {
        if (piece) levels.push_back(piece->uplv);
    }
    return levels.size() < std::size(allSlots) ? 0 : std::ranges::min(levels);
}

} // namespace

void EquipDetail::leadTo(const Route auto& route) {
    close();
    showDialog(route);
}

EquipDetail::EquipDetail(GameParts& game)
    : Dialog(game.kit, "res/ui/equip_detail.json"),
      game_(game),
      purchase_(game, ShopPurchase::Counts::Price) {
    onClick("btn_change", [this] { change(); });
    onClick("btn_share", [this] { share(); });
    onClick(
        "btn_sell", [this] { sell(); }, sound::none);
    onClick("btn_lock", [this] { toggleLock(); });
    onClick(enhanceButton(), [this] {
        badge::remove(enhanceButton());
        leadTo(route::EquipQianghua{shown_.piece});
    });
    onClick("btn_gem", [this] { leadTo(route::GemEmbed{shown_.piece}); });
    onClick("btn_tunshi", [this] {
        if (!shown_.piece->isAdvEquip()) return toast(tr("只有神器才能吞噬其他神器!"));
        leadTo(route::EquipTunshi{shown_.piece});
    });
    onClick(inheritButton(), [this] {
        if (!shown_.piece->isAdvEquip()) return toast(tr("只有神器才能传承!"));
        leadTo(route::EquipChuancheng{shown_.piece});
    });
    onClick("btn_buy", [this] {
        purchase_.buy();
        close();
    });
}

void EquipDetail::onShow(const route::EquipDetail& args) {
    if (!args.piece) {
        Dialog::close();
        throw Error("the equipment card needs a piece");
    }
    shown_ = args;
    if (args.goods) purchase_.offer(args.piece->eid, *args.goods);
    if (args.guiding) GuidePointers::pointAt(enhanceButton());
    showActions();
    drawPicture();
    drawText();
}

void EquipDetail::showActions() {
    const EquipRecord& piece = *shown_.piece;
    const bool isOwn = !shown_.others && !shown_.goods;
    const std::pair<const char*, bool> offered[] = {{"btn_sq_pass", piece.isAdvEquip()},
                                                    {"btn_tunshi", piece.isAdvEquip()},
                                                    {"btn_qianghua", piece.lv >= firstEnhanceableLevel},
                                                    {"btn_gem", piece.lv >= firstSocketLevel},
                                                    {"btn_change", piece.isEquiped()},
                                                    {"btn_sell", !piece.isEquiped()},
                                                    {"btn_lock", levelBand(piece.lv) >= firstLockableBand},
                                                    {"btn_share", true}};
    for (const auto& [button, applies] : offered) setUsable(ui.node(button), isOwn && applies);
    ui.node("pnl_actions").setVisible(isOwn);
    ui.node("pnl_tools").setVisible(isOwn);
    ui.node("btn_buy").setVisible(shown_.goods.has_value());

    Node& changeButton = ui.node("btn_change");
    shown_.isNew ? badge::show(changeButton) : badge::remove(changeButton);
}

void EquipDetail::drawPicture() {
    const Equip& piece = shown_.piece;
    game_.slots.setEquipImg(ui.panel("img_equip"), piece, {.showLevel = false});
    ui.image("img_type").setPicture(typeTitlePicture(piece->etype));
    ui.node("img_glow").setTint(starToColor(piece->star));
    ui.button("btn_lock")
        .setPicture(piece->islock ? "res/ui/equipment/locked.png" : "res/ui/equipment/unlocked.png");
}

void EquipDetail::drawText() {
    game_.tooltips.showMainEquipDetails(ui.rich("pnl_main"), shown_.piece);
    game_.tooltips.showAssEquipDetails(ui.rich("pnl_props"), shown_.piece, tooltipParts());
    fitBody();
}

TooltipParts EquipDetail::tooltipParts() const {
    const EquipRecord& piece = *shown_.piece;
    TooltipParts parts{.gems = true};
    if (shown_.others) {
        parts.wholeBodyLevel = wholeBodyLevel(*shown_.others);
        parts.suitPiecesWorn = static_cast<int>(std::ranges::count_if(
            *shown_.others, [&piece](const Equip& worn) { return worn && worn->ismain == piece.ismain; }));
    } else if (piece.isEquiped()) {
        parts.wholeBodyLevel = game_.items.getEquipMinUpLv(wearerOf(piece));
    }
    return parts;
}

void EquipDetail::fitBody() {
    root().layoutNow();
    ScrollView& body = ui.scroll("pnl_body");
    const Insets padding = body.content().flow().padding;
    const Node& actions = ui.node("pnl_actions");
    const double wanted = std::max(ui.node("pnl_props").size().height + padding.top + padding.bottom,
                                   actions.isVisible() ? actions.size().height : 0);
    body.setHeight(std::clamp(wanted, shortestBody, tallestBody));
    body.scrollToTop();
}

void EquipDetail::change() {
    close();
    // Copies, as the handler may open the card anew.
    const auto [onChange, piece] = std::pair(shown_.onChange, shown_.piece);
    if (!onChange) return toast(tr("当前装备已装备在你身上"));
    onChange(piece);
}

void EquipDetail::share() {
    const EquipRecord& piece = *shown_.piece;
    close();
    game_.services.get<ChatService>().shareEquip(piece.eid, "[" + getEquipName(game_.tables, piece) + "]",
                                                 piece.star);
}

void EquipDetail::sell() {
    const EquipRecord& piece = *shown_.piece;
    close();
    if (piece.islock) return toast(tr("装备已锁定，请解锁再出售"));
    if (piece.star < star::orange) return sendSale(piece.eid);
    alertYesNo({.title = tr("卖出装备"), .message = tr("确定卖出橙装吗？"), .onYes = [this, eid = piece.eid] {
                    sendSale(eid);
                }});
}

void EquipDetail::sendSale(EquipId eid) {
    requestAlert<equipment::Sale>({eid}, [this, eid](const equipment::Sale& sale) {
        game_.services.get<BagService>().doSellEquip(eid, sale.sale);
    });
}

void EquipDetail::toggleLock() {
    const bool locks = !shown_.piece->islock;
    // The card may show another piece by the time the reply comes.
    const auto redraw = [this, onLock = shown_.onLock] {
        if (onLock) onLock();
        drawPicture();
    };
    const auto onLocked = [this, locks, piece = shown_.piece, redraw](const equipment::Locked&) {
        piece->islock = locks;
        if (const Equip stored = game_.items.find(piece->eid)) stored->islock = locks;
        game_.items.setNeedRefresh();
        redraw();
    };
    const auto onRefused = [this, redraw](const Reply& reply) {
        toast(reply.message());
        redraw();
    };
    request<equipment::Locked>({shown_.piece->eid, locks ? 1 : 0}, onLocked, {.onRefused = onRefused});
}

void EquipDetail::reroll() {
    if (!shown_.piece) return;
    const auto onRefused = [this](const Reply& reply) { toast(tr("洗练失败： ") + reply.message()); };
    requestAlert<Rerolled>(
        {shown_.piece->eid},
        [this](const Rerolled& reply) {
            kit.sounds.playEffect("consolidate");
            if (const Amount extra = reply.extraPoints; extra > 0) toast(tr("额外获得 {1} 点属性！", extra));
            const Equip& rerolled = reply.piece;
            game_.items.updateEquip(rerolled);
            if (rerolled->eid != shown_.piece->eid) return;
            shown_.piece = rerolled;
            drawText();
        },
        onRefused);
}

} // namespace ember
