/*
 * Carries march routes from the replies to the drawing panel through three maps that share one
 * route key: `stored_` holds routes as they were read, `cache_` their built arrows, and `shown_`
 * the arrows now attached, each with its timer. `reveal()` moves routes along that path when they
 * lie near the view. A route that leaves the view drops out of `shown_` alone, while one whose
 * timer runs out drops out of `cache_` too. The view may be absent, and routes then wait in the
 * maps.
 */
#include "features/territory/marches/route_book.h"

#include "contracts/game_parts.h"
#include "engine/engine.h"
#include "engine/graphics/assets.h"
#include "features/territory/marches/commands.h"
#include "features/territory/marches/route_arrows.h"
#include "model/user.h"

namespace ember {
namespace {

/// A shown route lingers at least this long before its end removes it.
constexpr double shortestExpiry = 1;

/// The route in points, as the projection of the map draws it.
Vec2 spanOf(MapPoint from, MapPoint to) {
    // Both axes of the map carry a route to the right, but they pull opposite ways in height: 3
    // cells in x and 1 in y give {190.8 * 4, 95.4 * -2}, which is {763.2, -190.8}.
    constexpr double across = 190.8, down = 95.4;
    const double dx = to.x - from.x, dy = to.y - from.y;
    return {across * (dx + dy), down * (dy - dx)};
}

std::string arrowPicture(const char* colour) {
    return std::string("res/ui/world/") + colour + ".png";
}

} // namespace

RouteBook::RouteBook(GameParts& game) : Component(game.kit), game_(game) {}

RouteBook::~RouteBook() {
    for (auto& [key, shown] : shown_) shown.arrows->removeFromParent();
}

double RouteBook::now() const {
    return kit.engine.clock.getSystemTime();
}

void RouteBook::loadAtEntry(Callback onDone) {
    stored_.clear();
    const auto goOn = [this, onDone](const Reply& reply) {
        if (reply.message().size()) toast(reply.message());
        onDone();
    };
    // The shown and cached arrows are replaced inside the reply, so a refused or unanswered load
    // leaves them in place.
    request<territory::MarchLines>({highestOrder_},
                                   [this, onDone](const territory::MarchLines& lines) {
                                       store(lines.routes);
                                       for (auto& [key, shown] : shown_) shown.arrows->removeFromParent();
                                       shown_.clear();
                                       cache_.clear();
                                       for (const auto& [key, stored] : stored_) buildArrows(stored);
                                       stored_.clear();
                                       onDone();
                                   },
                                   {.onRefused = goOn, .onUnanswered = onDone});
}

void RouteBook::loadNew(Loading loading) {
    if (onLoadStarted_) onLoadStarted_();
    request<territory::MarchLines>({highestOrder_},
                                   [this](const territory::MarchLines& lines) {
                                       store(lines.routes);
                                       // The reply can come while there is no view or its map is
                                       // not yet drawn; the routes then stay in `stored_` for a
                                       // later `reveal()`.
                                       if (view_ && view_->hasCentre()) reveal();
                                   },
                                   {.loading = loading});
}

void RouteBook::moveShown(Vec2 step) {
    for (auto& [key, shown] : shown_) shown.arrows->setPosition(shown.arrows->position() + step);
}

void RouteBook::placeShown() {
    if (!view_) return;
    for (auto& [key, shown] : shown_)
        if (const auto cached = cache_.find(key); cached != cache_.end())
            shown.arrows->setPosition(view_->pointOf(cached->second.begin));
}

void RouteBook::restart() {
    // The next load then asks from 0; routes that come back find their key in `cache_` and are not
    // built twice.
    highestOrder_ = 0;
    stored_.clear();
}

void RouteBook::store(const std::vector<MarchRoute>& routes) {
    // `tsleft` is a remainder, so the clock is added to make a fixed end: 45 seconds left at 1000
    // end at 1045.
    const double arrival = now();
    for (const MarchRoute& route : routes) {
        // Raised before the drawable test, so a route that is skipped still counts as seen.
        highestOrder_ = std::max(highestOrder_, route.order);
        // A line to a cell off the map can be neither drawn nor reached.
        if (route.isDrawable()) stored_[route.key()] = {route, arrival + route.tsleft};
    }
}

void RouteBook::buildArrows(const Stored& stored) {
    const Amount key = stored.route.key();
    // An entry already there keeps its arrows, its colour and its end.
    if (cache_.contains(key)) return;
    const char* colour = routeColour(stored.route, game_.user.uid, game_.user.clubid);
    const MapPoint begin = stored.route.startPoint(), end = stored.route.endPoint();
    auto arrows =
        RouteArrows::make(kit.stage, kit.stage.assets.texture(arrowPicture(colour)), spanOf(begin, end));
    cache_[key] = {begin, end, std::move(arrows), stored.ends};
}

void RouteBook::reveal() {
    if (!view_) return;
    const MapPoint centre = view_->viewCentre();
    const auto isNear = [&centre](const Cached& cached) {
        return isNearView(cached.begin, cached.end, centre);
    };
    // `hide()` erases from `shown_`, so the keys are gathered first and the map is not changed
    // while it is walked; `ended` does the same for `cache_`.
    std::vector<Amount> leaving;
    for (const auto& [key, shown] : shown_)
        if (const auto cached = cache_.find(key); cached == cache_.end() || !isNear(cached->second))
            leaving.push_back(key);
    for (const Amount key : leaving) hide(key);

    const double present = now();
    std::vector<Amount> ended;
    for (const auto& [key, cached] : cache_) {
        if (shown_.contains(key) || !isNear(cached)) continue;
        if (cached.ends <= present) {
            ended.push_back(key);
        } else {
            attach(key, cached);
        }
    }
    for (const Amount key : ended) cache_.erase(key);

    for (const auto& [key, stored] : stored_) {
        // Ended routes are passed over before the lookup below, which finds its key because
        // `buildArrows()` has just made the entry or met it.
        if (stored.ends <= present) continue;
        buildArrows(stored);
        if (const Cached& cached = cache_.at(key); !shown_.contains(key) && isNear(cached))
            attach(key, cached);
    }
}

void RouteBook::attach(Amount key, const Cached& cached) {
    cached.arrows->setPosition(view_->pointOf(cached.begin));
    view_->drawing().attach(cached.arrows, arrowDepth);
    // A route with 0.3 seconds left is shown for 1 second, one with 12 left for 12.
    const double left = std::max(shortestExpiry, cached.ends - now());
    shown_[key] = {cached.arrows, after(left, [this, key] { expire(key); })};
}

void RouteBook::hide(Amount key) {
    const auto shown = shown_.find(key);
    if (shown == shown_.end()) return;
    shown->second.expiry.cancel();
    shown->second.arrows->detach();
    shown_.erase(shown);
}

// Hiding alone would keep the arrows for the view's return; an ended route has no return, so its
// cached entry goes as well.
void RouteBook::expire(Amount key) {
    hide(key);
    cache_.erase(key);
}

} // namespace ember
