/*
 * Keeps one row for each open map and one for the next, up to the last map there is. Row n - 1
 * holds map n, which itemOf and redraw rely on. Positions are kept as a percentage of the scroll
 * range, which revealCurrent sets, step shifts and scroll applies.
 */
#include "features/campaign/map_strip.h"

#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

MapStrip::MapStrip(GameParts& game, const Ui& screen, std::function<void(int)> onTap)
    : Component(game.kit), game_(game), list_(screen.list("Scro_Map")), onTap_(std::move(onTap)) {
    list_.setModel(kit.engine.layouts.load("res/ui/battle_ui_mapitem.json"));
    redraw();
    revealCurrent(0);
}

void MapStrip::redraw() {
    const User& user = game_.user;
    // Both values feed the items, so the work is skipped only when neither has changed.
    if (drawnProgress_ == user.umid && drawnMap_ == user.mapid) return;
    drawnProgress_ = user.umid;
    drawnMap_ = user.mapid;
    const int wanted = std::min(user.umid + 1, game_.tables.getMaxPveMapId());
    // Rows are only appended, so a strip that has become too long is rebuilt from empty. With 5
    // rows and 7 wanted, just maps 6 and 7 are added.
    if (count() > wanted) list_.clear();
    for (int mapid = count() + 1; mapid <= wanted; ++mapid) {
        Node& item = list_.addRow();
        item.setName("map_" + toText(mapid));
        onClick(item, [this, mapid] { onTap_(mapid); });
    }
    for (int mapid = 1; mapid <= wanted; ++mapid) setItemInfo(*itemOf(mapid), mapid);
}

void MapStrip::setItemInfo(const Ui& item, int mapid) const {
    constexpr int firstPicture = 101, pictures = 4;
    const bool isOpen = mapid <= game_.user.umid;
    // Four pictures take turns: map 4 gets 101, map 5 gets 102.
    item.image("img_mappic")
        .setPicture(numbered("res/ui/images2/img_%d.png", firstPicture + mapid % pictures));
    item.node("img_mappic").setVisible(isOpen);
    item.node("img_notopen").setVisible(!isOpen);
    item.label("lbl_maplv").setText(game_.tables.cfgMap[mapid]["mid"].text());
    item.image("img_select")
        .setPicture(mapid == game_.user.mapid ? "res/ui/images2/img_03.png" : "res/ui/images2/img_02.png");
}

void MapStrip::revealCurrent(double seconds) {
    // With 11 rows, map 5 lies at 500 / 10 = 50 percent. A single row would divide by zero and
    // stays at 0.
    mapPercent_ = count() > 1 ? Amount{100} * game_.user.mapid / (count() - 1) : 0;
    after(0, [this, seconds] { scroll(seconds); });
}

void MapStrip::step(int direction) {
    // One row's share in whole percent, 8 for 12 rows; the maximum guards an empty strip.
    mapPercent_ = std::clamp<Amount>(mapPercent_ + direction * (100 / std::max(1, count())), 0, 100);
    scroll(0);
}

void MapStrip::scroll(double seconds) {
    // The layout must be current, since maxOffset depends on the rows just added.
    list_.layoutNow();
    list_.scrollTo({list_.maxOffset().x * static_cast<double>(mapPercent_) / 100, 0}, seconds);
}

Node* MapStrip::itemOf(int mapid) const {
    return mapid >= 1 && mapid <= count() ? &list_.row(mapid - 1) : nullptr;
}

} // namespace ember
