#pragma once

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

struct Vip {
    static constexpr std::string_view name = "Vip";
};

struct VipMonthcard {
    static constexpr std::string_view name = "VipMonthcard";
    /// The reply to "getMcardInfo".
    Reply cards;
};

/// Coins for diamonds.
struct ShopBuyCoin {
    static constexpr std::string_view name = "ShopBuyCoin";
    /// The screen under it whose header shows the player's means: it hears each purchase.
    Owned<void()> onBought;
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
    /// 1 is the ordinary gift code.
    int mode = 1;
};

} // namespace ember::route

namespace ember {

/// What the task bars show of the reply to "getGiftInfoNew".
struct TaskSummary {
    std::string mainTask;
    /// None after a refusal, which empties the label and leaves the glow as it is.
    std::optional<bool> claimable;

    static TaskSummary from(const GiftList& list) {
        return {list.mainTask ? list.mainTask->name : std::string(), list.anyClaimable()};
    }
    /// Whatever the server answered.
    static TaskSummary from(const Reply& reply) {
        return reply.ok() ? from(GiftList::from(reply)) : TaskSummary{};
    }
};

class Node;

/// What the guides point at in the growth tasks and the shop; null while there is no such widget.
class ActivitiesService : public Service {
public:
    /// Opens the dialog "Activity" + the number with the reply to its query "Act" + the number + "Info".
    virtual void openActivity(int /*number*/, const Reply& /*state*/) {}
    /// The claim button of the main task, once the growth tasks have been built.
    virtual Weak<Node> getClaimButton() { return {}; }
    /// The buy button of the shop's first goods, while the shop shows one.
    virtual Weak<Node> getFirstGoodButton() { return {}; }
};

} // namespace ember
