/*
 * Builds a page, a head and a dot for each partner and moves between them: buttons and heads slide
 * the detail panel, swipes fade the gear, and a jump is immediate. Each way first sets
 * `destination_`, and `arrive` later makes that partner the roster's current one and emits
 * `switched`. Until then `place` already answers with the destination, so the heads and the
 * scrolling run ahead of the roster.
 */
#include "features/partners/partner_pages.h"

#include "contracts/game_parts.h"
#include "engine/scene/skeleton.h"
#include "features/partners/looks.h"
#include "model/partners.h"

namespace ember {
namespace {

constexpr double pageWidth = 640;
constexpr double figureScale = 0.8;
constexpr double currentHeadScale = 0.9, otherHeadScale = 0.75;
constexpr Color currentName{255, 225, 144};

constexpr double slideTime = 0.5, slideFadeTime = 0.1;
constexpr double swipeFadeOutTime = 0.05, swipeFadeInTime = 0.6, pauseAtEnd = 0.5;

} // namespace

PartnerPages::PartnerPages(GameParts& game, const Ui& screen)
    : Component(game.kit),
      roster_(game.roster),
      ui_(screen),
      detail_(ui_.node("pnl_detail")),
      gear_(ui_.node("pnl_gear")),
      detailAtRest_(detail_.placement()) {
    detail_.parent()->setPans({.horizontal = true});
    onClick(ui_.node("btn_left"), [this] { step(-1, "左边没有佣兵了"); });
    onClick(ui_.node("btn_right"), [this] { step(1, "新佣兵尚未开放"); });
    listenForSwipes(ui_.node("pnl_pages"),
                    ownedBy(lifetime, std::function([this](int direction) { swipe(direction); })));
}

// An id that isn't shown gives the size of `shown_`, which `hasPlace` refuses.
int PartnerPages::placeOf(PartnerId id) const {
    return static_cast<int>(std::ranges::find(shown_, id) - shown_.begin());
}

// Without a current partner this is 0 even when no pages exist, so the answer needs `hasPlace`
// before it is used as an index.
int PartnerPages::place() const {
    return roster_.curPartner ? placeOf(destination_.value_or(roster_.curPartner->partnerid)) : 0;
}

void PartnerPages::rebuild() {
    // Stops a move whose `arrive` would otherwise still run after the pages it was meant for are
    // gone.
    endMove();
    shown_.clear();
    for (const char* strip : {"pnl_pages", "pnl_heads"}) ui_.scroll(strip).content().removeAllChildren();
    ui_.node("pnl_dots").removeAllChildren();
    for (const Partner& partner : roster_.partnerlist) addPartner(*partner);
    after(0, [this] { scrollPages(slideTime); });
}

void PartnerPages::addPartner(const PartnerRecord& partner) {
    const auto append = [this](const char* strip, const char* layout) {
        return Ui(ui_.scroll(strip).content().attach(kit.engine.layouts.load(layout)));
    };
    const Ui page = append("pnl_pages", "res/ui/partner_item.json");
    const Ui head = append("pnl_heads", "res/ui/partner_item2.json");
    ui_.node("pnl_dots").add<Image>();
    // Page, head, dot and id are added together, so one index fits all four; `redraw` relies on
    // this.
    shown_.push_back(partner.partnerid);

    showPartnerHead(head.in("img_head"), partner.mainp, partner.quality);
    onClick(head.root(), [this, id = partner.partnerid] {
        touched();
        slideTo(placeOf(id));
    });
    auto& figure = page.node("pnl_figure")
                       .add<Skeleton>("res/effects/Mercenary" + toText(partner.mainp) + ".skeleton.json");
    figure.setScale(figureScale);
    figure.play(0);
}

void PartnerPages::redraw() {
    const auto& heads = ui_.scroll("pnl_heads").content().children();
    const auto& dots = ui_.node("pnl_dots").children();
    for (int each = 0; hasPlace(each); ++each) {
        const bool isCurrent = each == place();
        const Ui head(heads.at(each));
        head.node("img_head").setScale(isCurrent ? currentHeadScale : otherHeadScale);
        head.node("img_selected").setVisible(isCurrent);
        Label& name = head.label("lbl_head_name");
        name.setColor(isCurrent ? currentName : color::white);
        // The roster may lack this partner while it is being fetched; the head then keeps the name
        // it has.
        if (const Partner partner = roster_.find(shown_[each])) name.setText(partner->name);
        static_cast<Image&>(*dots.at(each))
            .setPicture(isCurrent ? "res/ui/images2/img_35.png" : "res/ui/images2/img_36.png");
    }
}

void PartnerPages::jumpTo(PartnerId id) {
    endMove();
    destination_ = id;
    arrive();
    scrollPages(0);
}

void PartnerPages::step(int direction, const char* refusal) {
    // Counted from the destination during a move: a second press while sliding from place 1 to 2
    // leads on to 3.
    hasPlace(place() + direction) ? slideTo(place() + direction) : toast(tr(refusal));
}

void PartnerPages::slideTo(int newPlace) {
    // Taken before `endMove`, which clears the destination that `place` reads. Going from place 2
    // to 1 gives 1, so the panel moves 640 to the right; going to 3 gives -1 and moves it left.
    const int way = place() - newPlace;
    if (way == 0 || !roster_.curPartner) return;
    endMove();
    destination_ = shown_.at(newPlace);
    redraw();
    scrollPages(slideTime);
    // Runs while the panel is faded out, so the change of partner and the return to the resting
    // place aren't seen.
    const auto snapBack = [this] {
        arrive();
        detail_.setPlacement(detailAtRest_);
    };
    detail_.run(act::sequence({act::moveBy(slideTime, {pageWidth * way, 0}, ease::sineIn),
                               act::fadeOut(slideFadeTime), act::call(snapBack),
                               act::fadeIn(slideTime, ease::sineIn)}));
}

void PartnerPages::swipe(int direction) {
    touched();
    // Scheduled ahead of the refusals below, so a page dragged part of the way settles even when
    // the swipe is refused. An accepted swipe has set its destination by the time this runs.
    after(0, [this] { scrollPages(slideTime); });
    if (direction == 0 || ignoresSwipes_ || isMoving() || !roster_.curPartner) return;

    // A positive direction leads to the left: from place 2, direction 1 gives place 1.
    const int newPlace = place() - direction;
    if (!hasPlace(newPlace)) {
        toast(direction > 0 ? tr("左边没有佣兵了") : tr("右边没有佣兵了"));
        // Further swipes are ignored for half a second, so the notice isn't repeated at once.
        ignoresSwipes_ = true;
        after(pauseAtEnd, [this] { ignoresSwipes_ = false; });
        return;
    }
    endMove();
    destination_ = shown_[newPlace];
    // A swipe fades only the gear; the buttons slide the whole panel.
    gear_.run(act::sequence({act::fadeOut(swipeFadeOutTime), act::call([this] { arrive(); }),
                             act::fadeIn(swipeFadeInTime, ease::sineIn)}));
}

void PartnerPages::arrive() {
    // The destination is taken out before `switched` is emitted, so listeners find `isMoving`
    // false. An id that the roster no longer has ends the move without changing the current
    // partner.
    const Partner partner = roster_.find(std::exchange(destination_, {}).value_or(0));
    if (!partner) return;
    roster_.curPartner = partner;
    switched();
}

// Abandons a move without arriving. Stopping an action can leave the panel shifted or half faded,
// so placement and opacity are put back by hand.
void PartnerPages::endMove() {
    destination_.reset();
    detail_.stopActions();
    detail_.setPlacement(detailAtRest_);
    detail_.setOpacity(1);
    gear_.stopActions();
    gear_.setOpacity(1);
}

void PartnerPages::scrollPages(double seconds) {
    if (!roster_.curPartner || !hasPlace(place())) return;
    // Pages and heads that were just attached need their positions before either strip can be
    // scrolled to them.
    ui_.root().layoutNow();
    ui_.scroll("pnl_pages").scrollTo({pageWidth * place(), 0}, seconds);
    ScrollView& heads = ui_.scroll("pnl_heads");
    heads.reveal(*heads.content().children().at(place()));
}

} // namespace ember
