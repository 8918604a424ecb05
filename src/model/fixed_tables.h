#pragma once

#include <span>
#include <string_view>

/// The tables that are part of the client rather than of its data. Names still have to go through `tr`.
namespace ember {

constexpr std::string_view cfgJobs[] = {"勇士", "领袖", "法师"};
constexpr std::string_view cfgEquipEtype[] = {"武器", "头盔", "腰带", "靴子", "项链", "护腕", "戒指", "衣服"};
constexpr std::string_view cfgEquipSlot[] = {"武器",  "头盔",  "腰带", "靴子",  "项链",
                                             "护腕L", "戒指L", "衣服", "护腕R", "戒指R"};
constexpr std::string_view cfgSuitName[] = {"水猴套装",         "阿穆特套装", "鸡蛇套装",  "贝希摩斯套装",
                                            "卡特布莱帕斯套装", "人马怪套装", "狮鹫兽套装"};
constexpr std::string_view cfgWorldbossName[] = {"一阶鬼王", "二阶鬼王", "三阶鬼王", "四阶鬼王", "五阶鬼王",
                                                 "六阶鬼王", "七阶鬼王", "八阶鬼王", "九阶鬼王", "十阶鬼王"};
/// A finer numbering of the kinds, with gaps, which an activity uses.
constexpr std::string_view cfgEquipEtype2[] = {"武器", "副手", "头部", "", "胸部", "腰部", "腿部",
                                               "鞋子", "",     "手部", "", "项链", "",     "戒指"};

/// The name of job, kind, slot or suit `number`; these are numbered from 1. Empty for another number.
constexpr std::string_view numberedName(std::span<const std::string_view> names, int number) {
    return number >= 1 && number <= std::ssize(names) ? names[number - 1] : "";
}

constexpr std::string_view countryNames[] = {"秦", "楚", "齐", "燕", "赵", "魏", "韩", "周"};

/// The countries have the ids 1001 to 1008.
constexpr std::string_view countryName(int country) {
    return numberedName(countryNames, country % 1000);
}

/// The kinds of equipment. Each is worn in the slot of its own number; bracers and rings have a second one.
namespace etype {
constexpr int weapon = 1, helmet = 2, belt = 3, boots = 4, necklace = 5, bracer = 6, ring = 7, clothes = 8;
} // namespace etype

constexpr int allSlots[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int suitSlots[] = {etype::weapon, etype::helmet, etype::belt, etype::boots, etype::clothes};

constexpr bool has2Slots(int kind) {
    return kind == etype::bracer || kind == etype::ring;
}
/// `pair` is 1 for the first slot of the kind, else the second.
constexpr int slotOfKind(int kind, int pair) {
    return pair != 1 && has2Slots(kind) ? kind + 3 : kind;
}
constexpr int kindOfSlot(int slot) {
    return slot > etype::clothes ? slot - 3 : slot;
}
constexpr int pairOfSlot(int slot) {
    return slot > etype::clothes ? 2 : 1;
}

/// The ids of the items that have a fixed role.
namespace item {
constexpr int coins = 1, diamonds = 2, stones = 3, artifactFragment = 4, experience = 5;
/// In a list of rewards, its count is an equipment record.
constexpr int equipment = 6;
constexpr int honour = 7, reputation = 8, sweepTicket = 11, mountStone = 14, skillBook = 15, blessingOil = 16;
constexpr int pearl = 19, gift = 32, smallHammer = 41, redFragment = 51, yellowFragment = 52,
              blueFragment = 53;
constexpr int partnerFragment = 55, eliteSweepTicket = 76, homeProtection = 78, supplies = 84;
} // namespace item

/// `num` of an item for `dkp` guild contribution.
struct ClubShopOffer {
    int dkp, itemid, num, type;
};
constexpr ClubShopOffer cfgClubShop[] = {{500, 12, 8, 1}, {500, 11, 1, 2},  {500, 41, 6, 3},
                                         {500, 42, 2, 4}, {500, 21, 12, 5}, {500, 22, 4, 6}};

struct HonorPrice {
    int itemid, cost;
};
constexpr HonorPrice cfgHonorShop[] = {{4, 200}, {11, 300}, {12, 30}, {13, 300},
                                       {41, 50}, {42, 150}, {43, 400}};

} // namespace ember
