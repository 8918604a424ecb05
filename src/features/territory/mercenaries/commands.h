#pragma once

#include "model/commands.h"
#include "model/item_store.h"
#include "model/mercenaries.h"

namespace ember::territory {

/// The hired mercenaries and the hero's own record: [2] is that pair.
struct MyMercenaries {
    static constexpr std::string_view name = "getMyPartnerInfo";
    std::vector<ThronePartnerRecord> hired;
    ThronePartnerRecord hero;
    static MyMercenaries read(const Reply& reply) {
        const Value& pair = need(reply, 1);
        return {readMercenaries(pair[0]), ThronePartnerRecord::from(pair[1])};
    }
};

/// The mercenaries recruited but not hired, and whether the free first recruit has been taken.
struct IdleMercenaries {
    static constexpr std::string_view name = "getNotUsePartner";
    std::vector<ThronePartnerRecord> idle;
    bool freeRecruitTaken = false;
    static IdleMercenaries read(const Reply& reply) {
        return {readMercenaries(need(reply, 1)), need(reply, 2).integer() != 0};
    }
};

/// A recruit for fragments, or the free first one: the new mercenary, and the fragments spent.
struct Recruited {
    static constexpr std::string_view name = "changePartnerBySuipian";
    PartnerId partnerid = 0;
    Amount fragmentsSpent = 0;
    static Recruited read(const Reply& reply) {
        return {need(need(reply, 1), "partnerid").whole(), need(reply, 2).whole()};
    }
};

using ReviveAtOnce = Done<"relivePartnerAtOnce">;
using HealAtOnce = Done<"healPartnerAtonce">;

/// A command whose reply is the seconds that something takes.
template <CommandName Name>
struct Seconds {
    static constexpr std::string_view name = Name;
    double seconds = 0;
    static Seconds read(const Reply& reply) { return {need(reply, 1).number()}; }
};
using ReviveTime = Seconds<"getReliveTime">;
using Revive = Seconds<"relivePartner">;
using Heal = Seconds<"healPartner">;
/// The records of a list of equipment; those without an id are left out.
inline std::vector<Equip> readPieces(const Value& list) {
    std::vector<Equip> pieces;
    for (const Value& record : list.items())
        if (record["eid"].whole() != 0) pieces.push_back(readEquip(record));
    return pieces;
}

/// A mercenary hired, with the equipment that it wears.
struct Hired {
    static constexpr std::string_view name = "employPartner";
    std::vector<Equip> equipment;
    static Hired read(const Reply& reply) { return {readPieces(need(reply, 2))}; }
};

/// A draw: the slot 1 to 5 of a fragment prize, or 6 to 10 for a mercenary of quality `result` − 5.
struct DrawnMercenary {
    static constexpr std::string_view name = "randPartner";
    int result = 0;
    RewardItem fragments;
    PartnerId partnerid = 0;
    int mainp = 0;
    std::string partnerName;
    static constexpr int fragmentSlots = 5;
    static DrawnMercenary read(const Reply& reply) {
        const int result = need(reply, 1).integer();
        if (result < 1 || result > 10) throw BadReply("no slot " + std::to_string(result));
        // Only the prize of the slot drawn need be given: the fragments, or the mercenary.
        const bool mercenary = result > fragmentSlots;
        const Value& prize = mercenary ? reply[2] : need(reply, 2);
        const Value& drawn = mercenary ? need(reply, 3) : reply[3];
        return {result, RewardItem::from(prize), drawn["partnerid"].whole(), drawn["mainp"].integer(),
                drawn["name"].text()};
    }
};

/// A wish: the diamonds spent, the amount received and its multiplier.
struct Wished {
    static constexpr std::string_view name = "buyWishAward";
    Amount diamonds = 0;
    Amount amount = 0;
    Amount multiplier = 1;
    static Wished read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).whole(), need(reply, 3).whole()};
    }
};

} // namespace ember::territory
