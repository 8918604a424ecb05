#pragma once

#include "kit/runs.h"
#include "model/party.h"

namespace ember {

/// What the description of a piece says beyond its attributes.
struct TooltipParts {
    bool suit = true;
    bool artifact = true;
    /// The gems, and a row of the sockets that takes taps.
    bool gems = false;
    /// What the next enhancement adds, after each main attribute.
    bool enhancementPreview = false;
    /// The lowest enhancement over the wearer's slots; none for a piece in the bag.
    std::optional<int> wholeBodyLevel;
    /// For another player's piece: how many of its suit that player wears.
    std::optional<int> suitPiecesWorn;
};

/// Writes the descriptions of pieces and medals into rich texts, which are as high as what they hold:
/// `game.tooltips.showEquipDetails(ui.rich("pnl_props"), piece)`. A `divider` of the layout may stand between
/// the header and the body.
class Tooltips {
public:
    explicit Tooltips(const Party& party) : party_(party), tr_(party.tables.tr) {}

    /// The header: name, job and score.
    void showMainEquipDetails(RichText& text, const Equip& piece) const;
    /// The body: the attributes and the other parts.
    void showAssEquipDetails(RichText& text, const Equip& piece, const TooltipParts& parts = {}) const;
    /// Both in one text.
    void showEquipDetails(RichText& text, const Equip& piece, const TooltipParts& parts = {}) const;
    void showPetDetails(RichText& text, const MedalRecord& medal) const;

    /// A socket of one of the player's own pieces was tapped.
    Signal<const Equip&> socketTapped;

private:
    void addHeader(Runs& runs, const EquipRecord& piece) const;
    void addBody(Runs& runs, Stage& stage, const Equip& piece, const TooltipParts& parts) const;
    void addMainAttributes(Runs& runs, const EquipRecord& piece, bool preview) const;
    void addSuit(Runs& runs, int suit, int worn) const;
    void addArtifact(Runs& runs, const EquipRecord& piece, std::optional<int> wholeBodyLevel) const;
    void addGems(Runs& runs, Stage& stage, const Equip& piece) const;

    Party party_;
    const Lang& tr_;
    Lifetime lifetime_;
};

} // namespace ember
