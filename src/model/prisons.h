#pragma once

#include <string>
#include <vector>

#include "model/equipment.h"
#include "model/partners.h"
#include "model/world_cell.h"

namespace ember {

/// A captured mercenary: in the captor's prison ("getRobbedInfo"), or among the owner's lost ones
/// ("getBeRobInfo").
struct PrisonEntry {
    /// What the captor has answered to a ransom.
    enum Ransom { None = 0, Waiting = 1 };

    PartnerId pid = 0;
    /// The mercenary; its loyalty stays absent when the server leaves it out.
    PartnerRecord mercenary;
    std::optional<Amount> loyalty;
    /// The other player's home and name: the former owner's in the prison, the captor's in the lost list.
    CellPos manor;
    std::string pname;
    /// When it was taken, as the server writes it.
    std::string time;
    std::vector<Equip> equip;
    /// Prison: seconds until it may be persuaded again.
    double zhaoxiang = 0;
    /// 0 no offer, 1 one waits, any other (lost list) refused.
    int reward = None;
    /// Lost list: the ransom in fragments, and the seconds left of a waiting offer.
    Amount cost = 0;
    double tsleft = 0;

    static PrisonEntry from(const Value& record);
};

/// A request for a prisoner's release, with a ransom ("getWantBackList", "getWantBackList2").
struct WantBackEntry {
    PartnerId pid = 0;
    /// The owner who asks.
    std::string uname;
    int sex = 0, ujob = 0;
    /// The mercenary's name.
    std::string name;
    Amount count = 0;
    double tsleft = 0;

    static WantBackEntry from(const Value& record);
};

/// A bounty on a player ("getWantedInfo").
struct WantedEntry {
    Amount puid = 0;
    std::string uname;
    int ulv = 0, sex = 0, ujob = 0;
    Amount zhanli = 0;
    CellPos manor;
    Amount count = 0;
    std::string time;
    /// Who posted it.
    std::string name;

    static WantedEntry from(const Value& record);
};

} // namespace ember
