#pragma once

#include "kit/component.h"
#include "model/partners.h"

namespace ember {

class GameParts;

/// The pages with the partners' figures, the strip of their heads and the page dots, and the ways of moving
/// from one partner to another.
class PartnerPages final : Component {
public:
    PartnerPages(GameParts& game, const Ui& screen);

    /// For a new roster. Ends a move that is under way.
    void rebuild();
    /// Shows which partner is the current one.
    void redraw();
    /// Makes a partner current without a move.
    void jumpTo(PartnerId id);
    bool isMoving() const { return destination_.has_value(); }

    /// Another partner has become the current one.
    Signal<> switched;
    /// A page or a head was touched.
    Signal<> touched;

private:
    /// The place of the current partner, or of the one that a move leads to.
    int place() const;
    int placeOf(PartnerId id) const;
    bool hasPlace(int place) const { return place >= 0 && place < std::ssize(shown_); }

    void addPartner(const PartnerRecord& partner);
    void step(int direction, const char* refusal);
    void slideTo(int newPlace);
    void swipe(int direction);
    void arrive();
    void endMove();
    void scrollPages(double seconds);

    PartnerRoster& roster_;
    Ui ui_;
    Node& detail_;
    Node& gear_;
    const Placement detailAtRest_;
    /// Who the pages were built for; the roster itself is empty while it is being fetched.
    std::vector<PartnerId> shown_;
    std::optional<PartnerId> destination_;
    bool ignoresSwipes_ = false;
};

} // namespace ember
