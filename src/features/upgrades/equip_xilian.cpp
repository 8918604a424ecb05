#include "features/upgrades/equip_xilian.h"

#include "contracts/shell.h"

namespace ember {

EquipXilian::EquipXilian(Game& game) : PieceDialog(game, "res/ui/equip-xilian.json", "helpXilian") {
    onClick(
        "btn_reroll", [this] { reroll(); }, sound::none);
}

void EquipXilian::close() {
    refreshBagIfCurrent();
    Dialog::close();
}

void EquipXilian::redraw() {
    game_.slots.setEquipImg(ui.panel("img_equip"), piece_);
    game_.tooltips.showEquipDetails(ui.rich("pnl_props"), piece_, {.suit = false, .artifact = false});
}

void EquipXilian::reroll() {
    sendCommandAlert("resetEquip", {piece_->eid}, [this](const Reply& reply) {
        if (wasRefused(reply, "洗练失败： ")) return;
        kit.sounds.playEffect(sound::upgraded);
        takeResult(reply);
    });
}

void EquipXilian::refine() {
    if (!piece_) return;
    sendCommandAlert("jinglianEquip", {piece_->eid}, [this](const Reply& reply) {
        if (!reply.ok()) return toast(tr("精炼失败： ") + reply.message());
        takeResult(reply);
        game_.services.get<ShellService>().loadUinfo();
    });
}

void EquipXilian::takeResult(const Reply& reply) {
    if (const Amount points = reply[2].whole(); points > 0) toast(tr("额外获得 {1} 点属性！", points));
    store(readEquip(reply[1]));
}

} // namespace ember
