/*
 * Measures a piece against what the hero and the partners wear. The slots of a kind are first put
 * in order, weaker first, and the piece is then held against the first of them that carries no
 * mark. The hero is judged by job fit and the partners by equal job, but both go through
 * betterSlot. The functions change nothing in the Party they are given.
 */
#include "model/party.h"

#include <algorithm>

namespace ember {
namespace {

bool hasEmptySlot(const Party& party, Wearer wearer, int kind) {
    return !party.items.worn(wearer, slotOfKind(kind, 1)) || !party.items.worn(wearer, slotOfKind(kind, 2));
}

// One unmarked slot decides. Since the weaker slot comes first, a piece that cannot beat it would
// not beat the stronger one either, hence the break. When the weaker slot is marked, the stronger
// one is compared instead.
std::optional<int> betterSlot(const Party& party, Wearer wearer, const std::set<int>& marked,
                              const Equip& piece) {
    for (const int slot : slotsToCompare(party, wearer, piece->etype)) {
        if (marked.contains(slot)) continue;
        if (equipCompare(party.tables, piece, party.items.worn(wearer, slot))) return slot;
        break;
    }
    return std::nullopt;
}

} // namespace

bool hasJob(const Party& party, int job) {
    return party.user.ujob == job || !party.roster.ofJob(job).empty();
}

std::optional<double> lowestWornScore(const Party& party, int job, int kind) {
    if (party.user.ujob == job && hasEmptySlot(party, hero, kind)) return 0;
    for (const auto& partner : party.roster.ofJob(job)) {
        if (hasEmptySlot(party, partner->partnerid, kind)) return 0;
    }

    // The pieces tell of their wearers even while the roster is being fetched.
    bool isWorn = false;
    std::optional<double> lowest;
    for (const auto& piece : party.items.comparedPieces()) {
        if (piece->ejob != job) continue;
        isWorn = true;
        // The first piece found stands in as its own minimum; scores of 300 and then 200 leave
        // 200.
        if (piece->etype == kind) lowest = std::min(piece->score, lowest.value_or(piece->score));
    }
    // None needs both signs to be absent: no piece of the job is worn and nobody has the job. If
    // the job's pieces are worn but none is of this kind, the result is 0.
    if (!isWorn && !hasJob(party, job)) return std::nullopt;
    return lowest.value_or(0);
}

std::array<int, 2> slotsToCompare(const Party& party, Wearer wearer, int kind) {
    const int first = slotOfKind(kind, 1), second = slotOfKind(kind, 2);
    // Whenever the second slot's piece does not beat the first's, the second slot is named first.
    if (first == second ||
        equipCompare(party.tables, party.items.worn(wearer, second), party.items.worn(wearer, first)))
        return {first, second};
    return {second, first};
}

std::optional<int> betterSlotOfHero(const Party& party, const Equip& piece) {
    if (!piece->isJobFit(party.user.ujob)) return std::nullopt;
    return betterSlot(party, hero, party.user.newSlots, piece);
}

// Partners are tried in roster order and the first improvement wins, even if a later partner would
// gain more.
std::optional<PartnerSlot> betterSlotOfPartner(const Party& party, const Equip& piece) {
    for (const auto& partner : party.roster.ofJob(piece->ejob)) {
        if (const auto slot = betterSlot(party, partner->partnerid, partner->newSlots, piece))
            return PartnerSlot{partner->partnerid, *slot};
    }
    return std::nullopt;
}

} // namespace ember
