/*
 * Manages the single socket of a piece and the gem in it. One button does three jobs, chosen in
 * act by the piece's state: take the gem out, change the socket's kind, or open a socket. The
 * other button opens the gem picker, whose choice goes to setGem. Items are booked only when a
 * reply arrives, and store then redraws the dialog from the changed piece.
 */
#include "features/upgrades/gem_embed.h"

#include "features/upgrades/commands.h"

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/upgrades/item_pickers.h"
#include "features/upgrades/upgrade_rules.h"
#include "kit/notices.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {

namespace {

// drawTexts writes the same 20 inside its own text, so the two must change together.
constexpr Amount diamondsPerChange = 20;

struct SocketKind {
    const char* name;
    Color color;
    int frame;
    /// The dark blue needs a light edge to stand out.
    Color edge = color::black;
};
/// By `sock1`; the first stands for no socket.
constexpr SocketKind socketKinds[] = {{"", color::white, 36},       {"物攻", color::red, 41},
                                      {"生命值", color::green, 37}, {"魔法值", color::blue, 38, color::white},
                                      {"物防", color::orange, 40},  {"魔伤", color::purple2, 39},
                                      {"魔防", color::white, 36}};

// Falls back to the first entry when there is no socket or the kind lies outside the table. With
// `sock` 1, a `sock1` of 4 gives the orange entry with frame 40, while 7 is past the end and gives
// entry 0.
const SocketKind& socketOf(const EquipRecord& piece) {
    const bool isKnown = piece.sock > 0 && piece.sock1 > 0 && piece.sock1 < std::ssize(socketKinds);
    return socketKinds[isKnown ? piece.sock1 : 0];
}

/// 0 for none.
int gemOf(const EquipRecord& piece) {
    // The list of gems is read only for an open socket, and only its first entry counts.
    return piece.sock > 0 ? piece.gems().front() : 0;
}

} // namespace

GemEmbed::GemEmbed(GameParts& game) : PieceDialog(game, "res/ui/gem-embed.json", "helpGemEmbed") {
    onClick("btn_socket", [this] { act(); });
    onClick("btn_choose", [this] { chooseGem(); });
}

bool GemEmbed::hasHammer() const {
    return game_.items.getItemCount(item::smallHammer) > 0;
}

void GemEmbed::redraw() {
    const EquipRecord& piece = *piece_;
    const int gem = gemOf(piece);
    ui.label("lbl_name")
        .setText("Lv " + toText(levelBand(piece.lv)) + " " +
                 game_.tables.cfgEquip.checked(piece.ceid)["ename"].text() +
                 (piece.uplv > 0 ? " + " + toText(piece.uplv) : ""));
    game_.slots.setEquipImg(ui.panel("img_equip"), piece_);

    ui.panel("img_socket").setPicture("res/ui/images/img_" + toText(socketOf(piece).frame) + ".png");
    ui.node("img_no_socket").setVisible(piece.sock == 0);
    // A gem can be chosen only for a socket that is open and empty; a filled one must be emptied
    // first.
    setUsable(ui.node("btn_choose"), piece.sock > 0 && gem == 0);
    ui.node("img_gem").setVisible(gem != 0);
    if (gem != 0) ui.image("img_gem").setPicture(game_.tables.itemPicture(gem));

    // The title follows the same order of tests as act, so that it names what a click will do.
    ui.button("btn_socket").setTitle(tr(gem != 0 ? "卸下" : piece.sock > 0 ? "换孔" : "开孔"));
    ui.button("btn_socket").setPicture(gem != 0 ? "res/ui/button/btn_102.png" : "res/ui/button/btn_104.png");
    drawTexts(gem);
}

void GemEmbed::drawTexts(int gem) {
    const SocketKind& socket = socketOf(*piece_);
    Label& kind = ui.label("lbl_kind");
    Label& cost = ui.label("lbl_cost");
    // Works on a copy of the label's style, so that only the two colours change and the rest is
    // kept.
    TextStyle style = kind.style();
    style.color = socket.color;
    style.outlineColor = socket.edge;
    kind.setStyle(style);

    if (gem != 0) {
        kind.setText(game_.tables.getItemName(gem));
        cost.setText(game_.tables.cfgItem.checked(gem)["desc"].text());
    } else if (piece_->sock > 0) {
        kind.setText(tr("可镶嵌{1}宝石", tr(socket.name)));
        // A hammer takes the place of diamonds here and of coins below, as long as one is held.
        cost.setText(tr(hasHammer() ? "需消耗1个小铜锤换孔" : "需消耗20钻石换孔"));
    } else {
        kind.setText(tr("点击开孔,改造装备"));
        cost.setText(hasHammer() ? tr("需消耗1个小铜锤开孔")
                                 : tr("需消耗{1}金币开孔", socketOpeningCost(*piece_)));
    }
}

void GemEmbed::act() {
    // A gem in the socket comes before everything else: with one set, the button never reaches the
    // opening or changing of the socket.
    if (gemOf(*piece_) != 0) return takeGemOut();
    // Paying with a hammer needs no confirmation; the question below is only for coins or
    // diamonds.
    if (hasHammer()) return openSocket(piece_);
    const bool isFirst = piece_->sock == 0;
    alertYesNo({.title = tr(isFirst ? "装备开孔" : "装备换孔"),
                .message = isFirst ? tr("确定消耗{1}金币开孔", socketOpeningCost(*piece_))
                                   : tr("确定消耗{1}钻石换孔", diamondsPerChange),
                .onYes = [this, piece = piece_] { openSocket(piece); }});
}

// The request names only the piece, not the means of payment. What was taken is read from `paid`
// in the reply.
void GemEmbed::openSocket(const Equip& piece) {
    requestAlert<upgrades::SocketOpened>({piece->eid}, [this, piece](const upgrades::SocketOpened& socket) {
        // The bag may have replaced its record while the request was under way, so the change goes
        // onto the current one.
        const Equip opened = latest(piece);
        opened->sock = std::clamp(socket.sock, 0, 1);
        opened->sock1 = socket.sock1;
        // An `itemid` of 0 means there is no item to take from the bag.
        if (const auto& paid = socket.paid; paid.itemid != 0) {
            game_.items.reduceItem(paid.itemid, paid.count);
            showMessageNode(ui.node("btn_socket"),
                            tr("消耗{1}*{2}", game_.tables.getItemName(paid.itemid), paid.count), color::gold,
                            25);
        }
        // Comes after the deduction, because the redraw checks whether a hammer is left.
        store(opened);
    });
}

void GemEmbed::chooseGem() {
    showSubDialog(route::GemSelect{
        {.filter = [kind = piece_->sock1](int itemid) { return kind != 0 && gemKind(itemid) == kind; },
         .onChosen = [this, eid = piece_->eid](int gem) { setGem(eid, gem); }}});
}

void GemEmbed::setGem(EquipId eid, int gem) {
    request<upgrades::GemSet>({eid, gem}, [this, gem](const upgrades::GemSet& set) {
        // The gem leaves the bag only on success; a failed request costs nothing here.
        game_.items.reduceItem(gem, 1);
        store(set.equip);
    });
}

void GemEmbed::takeGemOut() {
    const auto onRefused = [this](const Reply& reply) {
        if (!reply.message().empty()) toast(reply.message());
    };
    requestAlert<upgrades::GemTakenOut>(
        {piece_->eid},
        [this, gem = gemOf(*piece_)](const upgrades::GemTakenOut& out) {
            game_.items.addItem(gem, 1);
            store(out.equip);
        },
        onRefused);
}

} // namespace ember
