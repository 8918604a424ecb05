/*
 * Works out what the player card offers and shows from plain values, with no widgets and no state
 * of its own. actionsOf looks at the opening mode first and turns to the two posts only for
 * "club".
 */
#include "features/rankings/card_rules.h"

#include "model/fixed_tables.h"
#include "model/user_props.h"

namespace ember::rankings {

CardActions clubActionsOf(Post member, Post own) {
    const auto rank = [](Post post) { return static_cast<int>(post); };
    // The member's post must match exactly while the player's own may be higher, so this relies on
    // Post's values growing with authority. A vice leader looking at another vice leader gets
    // Close.
    if (member == Post::ViceLeader && rank(own) >= rank(Post::Leader)) return CardActions::DemoteOrTransfer;
    if (member == Post::Member && rank(own) >= rank(Post::ViceLeader)) return CardActions::KickOrAppoint;
    return CardActions::Close;
}

CardActions actionsOf(std::string_view mode, Post member, Post own) {
    if (mode == "club") return clubActionsOf(member, own);
    if (mode == "CvcSteal") return CardActions::Attack;
    return CardActions::Ignore;
}

Props cardAttributes(const ConfigData& tables, const PlayerDetail& detail) {
    const PlayerInfo& who = detail.uinfo;
    const PlayerLooks& looks = detail.uequip;
    return getPanelProps(tables, who.ulv,
                         {getBaseProps(who.ujob, who.ulv), Props::parse(looks.ep), horseProps(looks.horseep),
                          Props::parse(looks.partneraura)});
}

std::array<Equip, 11> bySlot(const std::vector<Equip>& worn) {
    std::array<Equip, 11> slots;
    for (const Equip& piece : worn) {
        // Pieces with another euser are left out; of two pieces with the same slot, the later one
        // in the list stays.
        const bool fits = piece && piece->etype >= etype::weapon && piece->etype <= etype::clothes &&
                          (piece->euser == 1 || piece->euser == 2);
        if (fits)
            slots.at(static_cast<std::size_t>(slotOfKind(piece->etype, static_cast<int>(piece->euser)))) =
                piece;
    }
    return slots;
}

} // namespace ember::rankings
