#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"

/// The six rankings of the rankings screen, by kind 1 to 6.
namespace ember::rankings {

struct RankingKind {
    int kind;
    /// What asks for its whole list.
    std::string_view command;
    std::string_view cardTitle;
    Color color;
};

constexpr int guildKind = 6;

constexpr RankingKind rankingKinds[] = {
    {1, "TopZhanLi", "第一战力:", {255, 215, 0}},   {2, "TopZhanShi", "第一勇士:", {255, 120, 90}},
    {3, "TopLieRen", "第一领袖:", {120, 230, 120}}, {4, "TopFaShi", "第一魔法师:", {120, 200, 255}},
    {5, "getPvprank", "竞技之王:", {255, 151, 0}},  {guildKind, "TopClub", "第一公会:", {220, 140, 255}}};

/// The row of a kind; none for a kind outside 1 to 6.
std::optional<RankingKind> rankingKind(int kind);

/// The background of a kind's card.
std::string cardPicture(int kind);

} // namespace ember::rankings
