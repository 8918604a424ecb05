#pragma once

#include <array>
#include <memory>

#include "sandbox/dice.h"
#include "sandbox/tables.h"

/// What the stand-in server remembers. Fields carry the names that they have on the wire.
namespace sandbox {

/// Skill ids by slot. Slot n, counted from 1, opens at level 5 × n.
using Loadout = std::array<int, 6>;

struct Piece {
    Amount eid = 0;
    int ceid = 0;
    /// Its owner.
    Amount uid = 0;
    int etype = 0, ejob = 0, lv = 0, star = 0, ismain = 0;
    /// 0 in the bag, 1 or 2 on the hero, else a partner's id with the slot's pair in `euser2`.
    Amount euser = 0;
    int euser2 = 1;
    int uplv = 0;
    Amount score = 0;
    std::string pstr;
    int p1 = 0, p2 = 0;
    Amount p1value = 0, p2value = 0, p3value = 0, p4value = 0;
    int islock = 0, luck = 0;
    int advp = 0, advlv = 0;
    Amount advexp = 0;
    int sock = 0, sock1 = 0;
    std::string gemstr;
    /// 1 for the piece that the furnace's guide leads the player to.
    int isguiding = 0;
};

struct Partner {
    Amount partnerid = 0;
    int mainp = 1;
    std::string name;
    int quality = 1;
    int loyalty = 80;
    /// Six places; one without a skill holds the plain attack.
    std::vector<int> skills;
};

struct Horse {
    int hlv = 1, star = 0;
    Amount uluck = 0;
    /// The grade ridden; 0 on foot.
    int ridden = 0;
};

/// What one feature keeps about a player, beside what all share; see `stateOf`.
class FeatureState {
public:
    virtual ~FeatureState() = default;
    virtual std::string save() const = 0;
    virtual std::shared_ptr<FeatureState> copy() const = 0;
};

struct Player {
    Amount uid = 0;
    std::string uidkey;
    std::string account;
    std::string uname;
    int ujob = 0, sex = 0;
    int ulv = 1;
    Amount uexp = 0;
    /// The map of the next boss, and the map fought on.
    int umid = 1, nowmid = 1;
    int vip = 0;
    Amount vippay = 0;
    Amount ucoin = 0, ug = 0, forgepoint = 0;
    int bag = 50;
    int rename = 1, nowchid = 0;
    int selljob = 0, showhpmp = 1;
    std::string sellstar2 = "0,0,0,0";
    int guide = 0, guideIndex = 3, guideIndex2 = 2, guideIndex3 = 4;

    /// The enhancement stones are item 3; none are ever reported as `s1`.
    std::map<int, Amount> items;
    std::map<Amount, Piece> pieces;
    std::vector<Partner> partners;
    /// The one who fights beside the hero; 0 for none.
    Amount partnerid = 0;
    Horse horse;
    Loadout skill{}, pvpskill{}, pvbskill{};

    /// What was used today, by name. It is emptied at 06:00 server time.
    std::map<std::string, int> today;
    Amount day = 0;

    /// By the key of each feature's state: in use, and as loaded from the file.
    std::map<std::string, std::shared_ptr<FeatureState>> states;
    std::map<std::string, std::string> savedStates;
};

struct World {
    Dice dice;
    /// For players, pieces and partners alike.
    Amount nextId = 10001;
    std::map<Amount, Player> players;
    /// Whether the computer players of the data files have been seeded.
    bool populated = false;

    /// What each feature keeps of the whole world, beside the players: in use, and as loaded from the file.
    std::map<std::string, std::shared_ptr<FeatureState>> states;
    std::map<std::string, std::string> savedStates;

    std::string save() const;
    static World load(const std::string& saved);
    /// With states of its own, which the copy and this one change apart.
    World copy() const;
};

} // namespace sandbox
