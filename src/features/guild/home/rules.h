#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/text.h"
#include "engine/base/color.h"
#include "model/equipment.h"
#include "model/guild.h"

namespace ember {
class ConfigData;
}

/// The rules of the guild list, the guild home and the gifts, apart from their screens.
namespace ember::guild {

/// What a row of the guild list offers.
enum class RowControl { Request, Join, PowerShort };
/// A guild that takes requests shows the request button whatever the player's power.
RowControl rowControl(const ClubListEntry& guild, Amount ownPower);

/// "在线" for an online member, else how long ago the member was last seen.
std::string awayText(const Lang& tr, double tsleave);
Color awayColor(double tsleave);
/// "未建造家园", or the home cell.
std::string homeCell(const Lang& tr, const ClubMemberEntry& member);

/// The member list's three groups: the leader, the vice leaders, the members. The last two have the most
/// recently online first, then the highest level, then the most power.
std::array<std::vector<ClubMemberEntry>, 3> groupMembers(const std::vector<ClubMemberEntry>& members);
/// The levels by which a giver must stand above the receiver.
constexpr int giftLevelGap = 10;
bool offersGift(Amount ownUid, int ownLevel, const ClubMemberEntry& member);
/// The lone leader's leave button dissolves the guild.
bool dissolves(int memberCount, Post post);

/// Gifts a day, which the confirmation counts down from.
constexpr int giftsADay = 10;
/// The eleven boxes of the gift dialog: eight equipment types, then the three jobs.
constexpr std::size_t giftTypes = 8, giftBoxes = 11;
using GiftTicks = std::array<bool, giftBoxes>;
using GiftGroups = std::array<std::vector<Equip>, giftBoxes>;
/// Ticking a box unticks the others of its row: the types, or the jobs.
void tickGiftBox(GiftTicks& ticks, std::size_t box, bool ticked);
/// The unworn pieces whose level band lies between the receiver's level and ten above it, grouped by type
/// and by job under the ticks of the other row. A piece for every job is in no job's group.
GiftGroups giftGroups(const ConfigData& tables, const std::map<EquipId, Equip>& bag, int receiverLevel,
                      const GiftTicks& ticks);
/// The pieces of the ticked groups, each once, by id.
std::vector<Equip> giftList(const GiftGroups& groups, const GiftTicks& ticks);

/// The settings' limits in bytes, for three-byte characters: the manifesto and the notice.
constexpr std::size_t longestManifesto = 150, longestNotice = 120;

} // namespace ember::guild
