#pragma once

#include "model/item_store.h"
#include "model/partners.h"

/// How a piece measures up to what the hero and the partners wear.
namespace ember {

/// A view of the hero and the partners with their gear.
struct Party {
    const ConfigData& tables;
    const User& user;
    const ItemStore& items;
    const PartnerRoster& roster;
};

/// Whether the hero or any partner has that job.
bool hasJob(const Party& party, int job);

/// The score that a piece has to exceed to be an improvement for somebody of its job: 0 while one of them has
/// such a slot empty, and none when nobody has the job.
std::optional<double> lowestWornScore(const Party& party, int job, int kind);

/// The wearer's slots for a kind, the empty or weaker one first. A kind with one slot names it twice.
std::array<int, 2> slotsToCompare(const Party& party, Wearer wearer, int kind);

/// The first of the hero's slots for the piece that is not marked yet, when the piece fits the hero's job and
/// beats what is worn there.
std::optional<int> betterSlotOfHero(const Party& party, const Equip& piece);

struct PartnerSlot {
    PartnerId partner = 0;
    int slot = 0;

    bool operator==(const PartnerSlot&) const = default;
};
/// The same for the first partner of the piece's job to whom it is an improvement.
std::optional<PartnerSlot> betterSlotOfPartner(const Party& party, const Equip& piece);

} // namespace ember
