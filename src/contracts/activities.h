#pragma once

#include <array>

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/gift_list.h"
#include "model/shop.h"

/// The activities, the shops, charging, VIP, the tasks and the gifts.
namespace ember::route {

/// The equipment shop, with its list; a refused list shows its message.
struct ShopUI {
    static constexpr std::string_view name = "shopUI";
    ShopStock stock;
};

/// The activity centre.
struct ActivityList {
    static constexpr std::string_view name = "ActivityList";
    enum class Page { Activities, News };
    Page page = Page::Activities;
    /// A list already fetched; without one the centre asks for its own.
    std::optional<GiftList> gifts;
};

/// The growth tasks, from a list that the server gave.
struct TaskGrow {
    static constexpr std::string_view name = "TaskGrow";
    GiftList gifts;
};

/// The medal hunt, with the seconds until the next one may begin.
struct PartnerGetPet {
    static constexpr std::string_view name = "PartnerGetPet";
    double secondsLeft = 0;
};

/// The price list of diamonds.
struct Charge {
    static constexpr std::string_view name = "Charge";
};

/// What each VIP level grants, page by page, and the player's progress.
struct Vip {
    static constexpr std::string_view name = "Vip";
};

/// The two month cards, with the days left on each; 0 for a card not owned.
struct VipMonthcard {
    static constexpr std::string_view name = "VipMonthcard";
    std::array<int, 2> daysLeft{};
};

/// Diamonds for an amount that the player types.
struct ChargeLarge {
    static constexpr std::string_view name = "ChargeLarge";
};

/// Coins for diamonds.
struct ShopBuyCoin {
    static constexpr std::string_view name = "ShopBuyCoin";
    /// The screen under it whose header shows the player's means: it shows them anew when the dialog opens
    /// and after each purchase.
    Owned<void()> showParentHeader;
};

/// Goods for a currency of a mode: "PvP" the arena's reputation, "Club" the guild's contribution.
struct ShopExchange {
    static constexpr std::string_view name = "ShopExchange";
    std::string catalogue = "PvP";
    /// The arena under it: hears the reputation left after an exchange.
    Owned<void(Amount reputation)> onReputation;
};

/// Redeems a gift code.
struct CDkey {
    static constexpr std::string_view name = "CDkey";
    /// 1 is the ordinary gift code, 2 the code of a test run, which gives diamonds and a VIP level.
    int mode = 1;
};

/// The activity centre as a dialog, with the world boss and the gift codes beside the banners.
struct ActivityListDialog {
    static constexpr std::string_view name = "ActivityList";
    ActivityList::Page page = ActivityList::Page::Activities;
    std::optional<GiftList> gifts;
};

/// The gifts of the list of tasks and gifts, to be claimed.
struct Gift {
    static constexpr std::string_view name = "Gift";
    GiftList gifts;
};

/// A login reward, with what the last claim gave.
struct LoginGift {
    static constexpr std::string_view name = "LoginGift";
    /// Called once the dialog has closed.
    Owned<void()> onClose;
};

} // namespace ember::route

namespace ember {

class Node;

/// How a numbered activity is asked for.
struct ActivityQuery {
    /// The arguments of its query, which only some activities take.
    Params params;
    /// Only a reply of result 1 opens the dialog; otherwise any result but 0 does.
    bool onlySuccess = false;
    /// Told just before the dialog opens; may be left out.
    Owned<void()> onOpen;
};

/// Opens the numbered activities; what the guides point at in the growth tasks and the shop, null while
/// there is no such widget.
class ActivitiesService : public Service {
public:
    /// Sends the activity's query "Act" + the number + "Info", with the loading alert at once, and opens the
    /// dialog "Activity" + the number with what the reply says, unless the caller is gone by then. A refusal
    /// shows its message, and a reply that does not fit is reported.
    virtual void openActivity(Owner /*caller*/, int /*number*/, ActivityQuery) {}
    /// The claim button of the main task, once the growth tasks have been built.
    virtual Weak<Node> getClaimButton() { return {}; }
    /// The buy button of the shop's first goods, while the shop shows one.
    virtual Weak<Node> getFirstGoodButton() { return {}; }
};

} // namespace ember

// The draw pools, the lucky wheel and the festival events.
namespace ember::route {

/// The points exchange: three goods bought with activity points, each restocked a while after it runs out.
struct PointsExchange {
    static constexpr std::string_view name = "Activity5";
    static constexpr std::size_t slots = 3;

    struct Slot {
        Amount price = 0;
        int itemid = 0;
        Amount count = 0;
        Amount stock = 0;
        /// Below 0 on sale, above 0 the seconds until it is stocked again, 0 at that moment.
        double restock = -1;
    };
    Amount points = 0;
    double secondsLeft = 0;
    std::array<Slot, slots> goods;

    /// The reply to "Act5Info".
    static PointsExchange from(const Reply& reply);
};

} // namespace ember::route

namespace ember {

/// The points exchange's state, which the character screen asks for before it opens the dialog, and the
/// dialog again after a restock.
struct PointsExchangeInfo {
    static constexpr std::string_view name = "Act5Info";
    route::PointsExchange exchange;
    static PointsExchangeInfo read(const Reply& reply) { return {route::PointsExchange::from(reply)}; }
};

} // namespace ember

namespace ember::route {

/// Two pools of equipment; the first pool's single draw may be free.
struct Activity10 {
    static constexpr std::string_view name = "Activity10";
    bool freeDraw = false;
    static Activity10 from(const Reply& reply) {
        const auto spent = need(reply, 1).strictNumber();
        return {spent && *spent == 0};
    }
};

/// The lucky wheel, turned with rice dumplings or diamonds.
struct Activity12 {
    static constexpr std::string_view name = "Activity12";
    /// Dumplings ready to collect, seconds towards the next ones, dumplings held, diamond turns used.
    Amount ready = 0;
    double accrued = 0;
    Amount held = 0;
    Amount diamondTurns = 0;
    /// Below 0 the activity is not open.
    double secondsLeft = 0;
    static Activity12 from(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).number(), need(reply, 3).whole(),
                need(reply, 4).whole(), need(reply, 5).number()};
    }
};

/// Releasing magpies: a count that all players share, its stages, and the three who released the most.
struct Activity14 {
    static constexpr std::string_view name = "Activity14";
    struct State {
        /// Stage rewards claimed, stages reached.
        int step = 0, gift = 0;
        /// Magpies released by all, held by the player, released by the player.
        Amount allfly = 0, xique = 0, fly = 0;
        /// Until this cycle ends.
        double time = 0;
        std::string cost;
    };
    struct Leader {
        int ujob = 0, sex = 0, ulv = 0;
        std::string uname;
        Amount act14fly = 0;
    };
    /// A reply other than 1 only tells its message.
    bool ok = true;
    std::string message;
    State state;
    std::vector<Leader> leaders;

    static Activity14 from(const Reply& reply) {
        if (!reply.ok()) return {.ok = false, .message = reply.message()};
        const Value& record = need(reply, 1);
        Activity14 read{.state = {record["step"].integer(), record["gift"].integer(),
                                  record["allfly"].whole(), record["xique"].whole(), record["fly"].whole(),
                                  record["time"].number(), record["cost"].text()}};
        for (const Value& each : need(reply, 2).items())
            read.leaders.push_back({each["ujob"].integer(), each["sex"].integer(), each["ulv"].integer(),
                                    each["uname"].text(), each["act14fly"].whole()});
        return read;
    }
};

/// Summoning the spirit boss. It asks for its own state at every opening.
struct Activity16 {
    static constexpr std::string_view name = "Activity16";
    static Activity16 from(const Reply&) { return {}; }
};

/// The choice game of the suitors and the veiled visitor. It asks for its own state at every opening.
struct Activity17 {
    static constexpr std::string_view name = "Activity17";
    static Activity17 from(const Reply&) { return {}; }
};

} // namespace ember::route
