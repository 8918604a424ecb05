#include "engine/base/areas.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

double extent(const Rect& r) {
    return r.width * r.height;
}

/// Whether one rectangle that holds both leaves no more than `waste` undrawn beside what the two cover.
bool joinWell(const Rect& one, const Rect& other, const Rect& shared, double waste) {
    return extent(one.united(other)) <= extent(one) + extent(other) - extent(shared) + waste;
}

/// What lies of `all` outside `held`, which is within it: the bands below and above, and the two beside.
void around(const Rect& all, const Rect& held, std::vector<Rect>& into) {
    for (const Rect& band : {Rect(all.x, all.y, all.width, held.y - all.y),
                             Rect(all.x, held.top(), all.width, all.top() - held.top()),
                             Rect(all.x, held.y, held.x - all.x, held.height),
                             Rect(held.right(), held.y, all.right() - held.right(), held.height)}) {
        if (!band.empty()) into.push_back(band);
    }
}

/// The rectangle of whole units that holds `area`. Cut apart at fractions, a piece can meet an old area by a
/// sliver that rounding leaves, and cutting the sliver out gives the same piece again: an endless loop.
Rect inWholeUnits(const Rect& area) {
    const double left = std::floor(area.x), bottom = std::floor(area.y);
    return {left, bottom, std::ceil(area.right()) - left, std::ceil(area.top()) - bottom};
}

} // namespace

void addApart(std::vector<Rect>& areas, const Rect& given, double waste, std::size_t most) {
    if (given.empty()) return;
    const Rect area = inWholeUnits(given);
    std::vector<Rect> pending{area};
    if (areas.size() >= most) {
        const auto growth = [&](const Rect& each) { return extent(each.united(area)) - extent(each); };
        const auto nearest = std::ranges::min_element(areas, {}, growth);
        pending.front() = area.united(*nearest);
        areas.erase(nearest);
    }
    while (!pending.empty()) {
        const Rect piece = pending.back();
        pending.pop_back();
        const auto met =
            std::ranges::find_if(areas, [&](const Rect& each) { return !each.intersection(piece).empty(); });
        if (met == areas.end()) {
            areas.push_back(piece);
            continue;
        }
        const Rect old = *met, shared = old.intersection(piece);
        if (shared == piece) continue;
        if (shared == old || joinWell(old, piece, shared, waste)) {
            areas.erase(met);
            pending.push_back(old.united(piece));
        } else {
            around(piece, shared, pending);
        }
    }
}

} // namespace ember
