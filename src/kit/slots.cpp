/*
 * Draws pieces, items, players and medals into slot panels, as a picture plus small marks that
 * hang on the slot as children and are found again by tag. The setters for pieces and items remove
 * the marks that only the other kind uses, then pass every mark of their own a value or the news
 * that it is not wanted. A slot that is reused for other goods therefore keeps nothing from its
 * last drawing. States without contents go through `drawBare`, which takes all marks away.
 */
#include "kit/slots.h"

#include "engine/graphics/assets.h"
#include "engine/layout/ui.h"
#include "engine/scene/stage.h"
#include "kit/animation.h"
#include "model/portraits.h"

namespace ember {
namespace {

constexpr const char* emptyFrame = "res/ui/images/img_36.png";
constexpr const char* itemFrame = "res/ui/images/img_42.png";
constexpr const char* plusPicture = "res/ui/icon/icon_18.png";
constexpr const char* blankPicture = "res/equip/0.png";
constexpr const char* lockPicture = "res/ui/images2/img_157.png";
constexpr const char* betterPicture = "res/ui/images2/img_279.png";
constexpr const char* worsePicture = "res/ui/images2/img_280.png";
constexpr const char* noWearerPicture = "res/ui/images2/img_288.png";
constexpr const char* enhancedPicture = "res/ui/images2/img_298.png";

// The animations lie below the marks, so that level, lock and arrows stay readable on top of a
// glow.
constexpr int glowOrder = 1, markOrder = 2;

// Vertically the start is the bottom edge, so a negative distance, like the -28 of the name, hangs
// a mark below the slot.
constexpr AxisPlacement fromStart(double points) {
    return {.extent = Extent::Content, .start = points};
}
constexpr AxisPlacement fromEnd(double points) {
    return {.extent = Extent::Content, .end = points};
}
constexpr AxisPlacement centred{.extent = Extent::Content, .middle = 0};

// The tag is a mark's identity within its slot and must differ from that of every other mark
// there. Picture marks leave the font size at 0, since only `setText` reads it.
struct Mark {
    const char* name;
    int tag;
    Placement placement;
    double fontSize = 0;
    /// Text in a box of this width shrinks to fit; without one, the box follows the text.
    double width = 0;
    Align align = Align::Center;
};

namespace mark {
constexpr Mark level{"mark_level", 9997, {fromStart(8), fromEnd(4)}, 17};
constexpr Mark enhancement{"mark_enhancement", 9998, {fromEnd(8), fromEnd(4)}, 17};
constexpr Mark enhanced{"mark_enhanced", 9991, {fromEnd(2), fromEnd(2)}};
constexpr Mark sockets{"mark_sockets", 9996, {centred, fromStart(7)}};
constexpr Mark lock{"mark_lock", 10001, {fromStart(3), fromStart(4)}};
// Shares its corner with the mark for a missing wearer; `drawComparison` never wants both at once.
constexpr Mark comparison{"mark_comparison", 9992, {fromEnd(3), fromStart(4)}};
constexpr Mark noWearer{"mark_no_wearer", 1111, {fromEnd(3), fromStart(4)}};
constexpr Mark count{"mark_count", 100, {fromEnd(8), fromStart(4)}, 20, 90, Align::End};
constexpr Mark name{"mark_name", 111111, {centred, fromStart(-28)}, 20, 140};
constexpr Mark playerLevel{"mark_player_level", 101, {centred, fromStart(4)}, 18};
// The two animations need no placement, because `setAnimation` uses only the name and the tag of a
// mark.
constexpr Mark glow{"mark_glow", 10000};
constexpr Mark flames{"mark_flames", 9999};

// The name is in neither list, since pieces and items both draw it: `setText` renews or removes
// it, and `drawBare` removes it on its own. A new mark belongs in one of the lists, or it stays
// behind when the slot changes its kind of contents.
constexpr std::array ofPieces{&level,      &enhancement, &enhanced, &sockets, &lock,
                              &comparison, &noWearer,    &glow,     &flames};
constexpr std::array ofOthers{&count, &playerLevel};
} // namespace mark

void remove(Node& slot, const auto& marks) {
    for (const Mark* each : marks) slot.removeChildByTag(each->tag);
}

/// The mark's node, made if the slot lacks it; null, and gone from the slot, unless it is `wanted`.
template <class T>
T* markOf(Node& slot, const Mark& mark, bool wanted) {
    if (!wanted) {
        slot.removeChildByTag(mark.tag);
        return nullptr;
    }
    // A known node comes back as it is, with the name, tag and placement from its making. Whatever
    // can change between drawings has to be set by the caller each time.
    if (T* known = slot.childByTag<T>(mark.tag)) return known;
    T& made = slot.attach(std::make_shared<T>(slot.stage()), markOrder);
    made.setName(mark.name);
    made.setTag(mark.tag);
    made.setPlacement(mark.placement);
    return &made;
}

/// Its fixed width, or 0 while its width follows its content or its parent.
double fixedWidth(const Node& node) {
    return node.placement().x.extent == Extent::Fixed ? node.size().width : 0;
}

/// A name under a slot that stands in a row or grid, alone or in a cell of one, may be as wide as one step
/// of it, so that it keeps clear of its neighbours' names; elsewhere the mark's own width holds.
double nameRoom(const Node& slot, double most) {
    // Looks at the slot's parent and then at its grandparent, while `step` is the child that the
    // row repeats. For a slot 90 wide in a cell of 100 with a gap of 10, a most of 140 becomes
    // 110.
    constexpr int cellDepth = 2;
    const Node* step = &slot;
    for (int depth = 0; depth < cellDepth && step->parent(); ++depth, step = step->parent()) {
        const auto* row = dynamic_cast<const Panel*>(step->parent());
        // A parent that is no row or grid may be the cell around the slot, so the search goes one
        // level up.
        if (!row || (row->flow().kind != Flow::Kind::Row && row->flow().kind != Flow::Kind::Grid)) continue;
        const double width = fixedWidth(*step);
        // A step without a fixed width gives no measure yet, so the mark's own width holds. A slot
        // wider than its step keeps at least its own width.
        return width > 0 ? std::min(most, std::max(fixedWidth(slot), width + row->flow().gap.x)) : most;
    }
    return most;
}

/// An empty text takes the mark away.
void setText(Node& slot, const Mark& mark, const std::string& text, Color color = color::white) {
    auto* label = markOf<Label>(slot, mark, !text.empty());
    if (!label) return;
    // Set on each drawing, because the same mark can come back in another colour.
    label->setStyle({.size = mark.fontSize, .color = color, .outline = 2, .bold = true});
    // Only the name is fitted to its neighbours; the count keeps its 90 points inside the slot.
    if (mark.width > 0) label->setWidth(mark.tag == mark::name.tag ? nameRoom(slot, mark.width) : mark.width);
    label->setAlignment({mark.align});
    label->setText(text);
}

void setPicture(Node& slot, const Mark& mark, const char* picture, bool wanted) {
    if (auto* image = markOf<Image>(slot, mark, wanted)) image->setPicture(picture);
}

void setAnimation(Node& slot, const Mark& mark, const FrameAnimation& animation, double scale, bool wanted) {
    if (!wanted) return slot.removeChildByTag(mark.tag);
    // An animation that already runs is left alone, so redrawing the slot does not start it
    // afresh.
    if (slot.childByTag(mark.tag)) return;
    Sprite& sprite = addAnimation(slot, animation);
    sprite.setName(mark.name);
    sprite.setTag(mark.tag);
    sprite.setZOrder(glowOrder);
    sprite.setScale(scale);
}

void setGlow(Node& slot, bool wanted) {
    setAnimation(slot, mark::glow, {"res/effects/main-equip.plist", "_%03d.png"}, 0.9, wanted);
}

void setFlames(Node& slot, bool wanted) {
    setAnimation(slot, mark::flames, {"res/effects/main-equip3.plist", "adv3_%03d.png"}, 1.1, wanted);
}

void drawSockets(Node& slot, const EquipRecord& piece) {
    constexpr int emptySocket = 28, gemClasses = 6;
    auto* row = markOf<Panel>(slot, mark::sockets, piece.sock > 0);
    if (!row) return;
    row->setFlow({.kind = Flow::Kind::Row});
    // The row survives from the last drawing, so its old sockets have to go before new ones are
    // added.
    row->removeAllChildren();
    const auto icon = [](int number) { return "res/ui/icon/icon_" + toText(number) + ".png"; };
    for (const int gem : piece.gems()) {
        auto& socket = row->add<Image>(icon(emptySocket));
        // The hundreds digit of a gem's number is its class: 12345 gives 345 / 100 = 3, hence icon
        // 31 on top of the empty socket. A 0, or a digit above 6, leaves the socket looking empty.
        if (const int gemClass = gem % 1000 / 100; gemClass >= 1 && gemClass <= gemClasses)
            socket.add<Image>(icon(emptySocket + gemClass)).setPlacement({centred, centred});
    }
}

void drawBare(Panel& slot, const std::string& frame, const std::string& picture) {
    remove(slot, mark::ofPieces);
    remove(slot, mark::ofOthers);
    slot.removeChildByTag(mark::name.tag);
    slot.setPicture(frame);
    Ui(slot).panel("item").setPicture(picture);
}

} // namespace

std::string equipFrame(const EquipRecord& piece) {
    constexpr int firstFrame = 36, suitFrame = 41;
    // The clamp keeps stars outside the range on an existing frame. A suit's frame wins over the
    // quality.
    const int quality = std::clamp(piece.star, star::white, star::orange);
    return "res/ui/images/img_" + toText(piece.isSuit() ? suitFrame : firstFrame + quality) + ".png";
}

std::string typeTitlePicture(int kind) {
    return numbered("res/ui/icon/title_%02d.png", kind);
}

void Slots::setEquipImg(Panel& slot, const Equip& piece, const EquipLook& look) const {
    if (!piece) return drawBare(slot, emptyFrame, plusPicture);
    const Value& row = party_.tables.cfgEquip.checked(piece->ceid);
    // A task's reward shows its name instead of its level, and a shop never tells the number of
    // the enhancement, only that there is one.
    const bool inShop = look.mode == SlotMode::Shop, named = look.mode == SlotMode::TaskGrow;
    const bool isSpecialOffer = inShop && piece->star == star::special;

    remove(slot, mark::ofOthers);
    // A special offer is framed from a record that carries just the star, so that the piece's own
    // suit does not decide.
    slot.setPicture(equipFrame(isSpecialOffer ? EquipRecord{.star = star::special} : *piece));
    Ui(slot).panel("item").setPicture(party_.tables.equipPicture(piece->ceid));
    setText(slot, mark::level, look.showLevel && !named ? "Lv" + toText(levelBand(row["lv"].integer())) : "");
    setText(slot, mark::name, named ? row["ename"].text() : "");
    setText(slot, mark::enhancement, !inShop && piece->uplv > 0 ? "+" + toText(piece->uplv) : "",
            {255, 232, 140});
    setPicture(slot, mark::enhanced, enhancedPicture, inShop && piece->uplv > 0);
    setGlow(slot, piece->isAdvEquip() || isSpecialOffer);
    setFlames(slot, piece->isAdv2Equip());
    drawSockets(slot, *piece);
    setPicture(slot, mark::lock, lockPicture, piece->islock);
    drawComparison(slot, *piece, look);
}

void Slots::drawComparison(Panel& slot, const EquipRecord& piece, const EquipLook& look) const {
    // A job of 0 means that the piece is bound to no job, so it can't lack a wearer.
    const bool hasNoWearer = look.markJob && piece.ejob != 0 && !hasJob(party_, piece.ejob);
    // Stays empty if comparing is off, the piece is worn or nobody could wear it, and then no
    // arrow is drawn.
    const auto lowest = look.compare && !piece.isEquiped() && !hasNoWearer
                            ? lowestWornScore(party_, piece.ejob, piece.etype)
                            : std::nullopt;
    const bool isBetter = lowest && piece.score > *lowest;
    // Against a lowest worn score of 100, a piece of 120 gets the better arrow, but only in a
    // shop. One of 100 counts as no better and is marked in every mode.
    setPicture(slot, mark::comparison, isBetter ? betterPicture : worsePicture,
               lowest && (!isBetter || look.mode == SlotMode::Shop));
    setPicture(slot, mark::noWearer, noWearerPicture, hasNoWearer);
}

void Slots::setSilhouette(Panel& slot, int slotNumber) {
    constexpr int clothesOutline = 207;
    // The kind `etype::clothes` wraps to 0 and takes picture 207; a smaller kind adds its own
    // number to that.
    const int outline = clothesOutline + kindOfSlot(slotNumber) % etype::clothes;
    drawBare(slot, emptyFrame, "res/ui/button/btn_" + toText(outline) + ".png");
}

void Slots::setBlank(Panel& slot) {
    drawBare(slot, emptyFrame, blankPicture);
}

void Slots::setItemImg(Panel& slot, int itemid, Amount count, const ItemLook& look) const {
    if (itemid == 0) return drawBare(slot, itemFrame, blankPicture);
    const bool countInName = look.mode == SlotMode::TaskGrow;
    const std::string name = party_.tables.getItemName(itemid) + (countInName ? "*" + toText(count) : "");

    remove(slot, mark::ofPieces);
    slot.setPicture(itemFrame);
    Ui(slot).panel("item").setPicture(party_.tables.itemPicture(itemid));
    // The count appears once: either in the corner as "x5" or, for a task's reward, behind the
    // name as "*5".
    setText(slot, mark::count, count > 0 && !countInName ? "x" + toText(count) : "");
    setText(slot, mark::name, look.showName ? name : "");
}

// Touches only the inner picture, the name and the level; the frame of the slot stays as the
// caller set it.
void Slots::setUserItemImg(Panel& slot, const PlayerEntry& player) {
    Ui(slot).panel("item").setPicture(getUserHeadImg(player.ujob, player.sex));
    setText(slot, mark::name, player.uname);
    setText(slot, mark::playerLevel, "Lv." + toText(player.ulv));
}

void Slots::setPetImg(Panel& slot, const MedalRecord& medal, Holder holder) const {
    const bool isEmpty = medal.cpid == 0;
    // In the bag the medal goes on the inner panel and the slot keeps its frame; on a partner it
    // replaces the slot's own picture.
    Panel& face = holder == Holder::Bag ? Ui(slot).panel("item") : slot;
    // The table is asked only for a real medal, as the number 0 stands for none.
    face.setPicture(isEmpty ? plusPicture
                            : "res/petsoul/" + party_.tables.cfgPet.checked(medal.cpid)["picindex"].text() +
                                  ".png");
    setGlow(slot, !isEmpty && medal.auraid != 0);
    setPicture(slot, mark::lock, lockPicture, medal.islock);
}

} // namespace ember
