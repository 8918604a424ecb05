#pragma once

/// Milestones of the campaign, by the number of the next boss.
namespace ember::progress {

constexpr int lastBoss = 100;
/// A hand shows the way to these bosses, and a badge to those after them.
constexpr int firstPointedAt = 2, lastPointedAt = 7, lastBadged = 15;

constexpr bool isPointedAt(int umid) {
    return umid >= firstPointedAt && umid <= lastPointedAt;
}

} // namespace ember::progress
