/*
 * Turns charging progress into reward lists and lets the player claim from them. Each from() reads
 * the server's counters into a route struct, onShow stores it, and the rows are drawn by comparing
 * a tier's number, counted from 1, with the claimed and reached counts. A successful claim updates
 * the stored state and redraws from it without asking the server for the whole state again. One
 * dialog takes the reached count from the server and rebuilds its list; the other computes it from
 * the diamonds charged and updates fixed panels.
 */
#include "features/activities/benefits/charge_rewards.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/activities/benefits/commands.h"
#include "kit/runs.h"
#include "kit/slots.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/ledger.h"

namespace ember {
namespace {

constexpr int coins = 1;
// An entry has this many reward slots; a tier with more rewards would show only the first three.
constexpr std::size_t rewardIcons = 3;
constexpr double termsSize = 20;
constexpr Color termsInk{35, 5, 5};
constexpr const char* claimPicture = "res/ui/button/btn_184.png";
constexpr const char* claimedPicture = "res/ui/button/btn_112_01.png";

constexpr Color claimedColor{255, 151, 0}, claimableColor{76, 150, 232}, unmetColor{199, 184, 170};

} // namespace

// The 0 is not drawn as a threshold: the first-charge row has its own text, and only the rewards
// are read from here.
const ChargeTier firstChargeReward{0, {{coins, 100000}, {4, 1}}};
const std::array<ChargeTier, 7> cumulativeTiers{{{200, {{14, 5}}},
                                                 {500, {{4, 10}}},
                                                 {1000, {{coins, 500000}, {55, 300}, {19, 10}}},
                                                 {3000, {{8, 500}, {15, 10}}},
                                                 {8000, {{51, 300}, {84, 5}}},
                                                 {15000, {{52, 500}, {84, 10}}},
                                                 {30000, {{8, 2000}, {14, 30}, {15, 30}}}}};

// Thresholds must be in ascending order, because the count stops at the first one not met. With
// 100, 500, 1000 and 3000, a charge of 1200 gives 3; exactly 1000 also gives 3, and an empty list
// gives 0.
int tiersReached(Amount charged, std::span<const Amount> thresholds) {
    int reached = 0;
    for (const Amount threshold : thresholds) {
        if (threshold > charged) break;
        ++reached;
    }
    return reached;
}

namespace route {

Activity6 Activity6::from(const Reply& reply) {
    const Value& record = need(reply, 1);
    return {.charged = record["act6all"].whole(),
            .claimed = record["act6step"].integer(),
            .reached = record["act6gift"].integer(),
            .firstCharge = record["act6first"].integer(),
            .secondsLeft = need(reply, 2).number(),
            .secondsLeftToday = need(reply, 3).number()};
}

Activity13 Activity13::from(const Reply& reply) {
    if (!reply.ok()) return {.message = reply.message()};
    return {.ok = true,
            .claimed = need(reply, 1).integer(),
            .charged = need(reply, 2).whole(),
            .secondsLeft = need(reply, 3).number()};
}

} // namespace route

Activity6Dialog::Activity6Dialog(GameParts& game) : Dialog(game.kit, "res/ui/activity6.json"), game_(game) {
    // The interval of 1 matches the 1 that tick() takes off. Until onShow stores a state both
    // countdowns are 0 and a tick changes nothing.
    scheduleNode(root(), 1, [this] { tick(); });
}

void Activity6Dialog::onShow(const route::Activity6& args) {
    state_ = args;
    ui.label("lbl_time").setText(tr("活动距离结束剩余时间:{1}", timeFormat(tr, state_.secondsLeft)));
    rebuild();
}

// Counts both times down locally between replies. Each is clamped at zero, so 0.4 becomes 0 rather
// than -0.6; that last zero is still drawn, and later ticks skip the label.
void Activity6Dialog::tick() {
    if (state_.secondsLeft > 0) {
        state_.secondsLeft = std::max(state_.secondsLeft - 1, 0.0);
        ui.label("lbl_time").setText(tr("活动距离结束剩余时间:{1}", timeFormat(tr, state_.secondsLeft)));
    }
    if (state_.secondsLeftToday > 0) {
        state_.secondsLeftToday = std::max(state_.secondsLeftToday - 1, 0.0);
        if (firstRow_) firstRow_->label("lbl_countdown").setText(timeFormatNumber(state_.secondsLeftToday));
    }
}

// Clears the list and builds it anew from state_: one row for the daily first charge, then one row
// holding an entry for each cumulative tier.
void Activity6Dialog::rebuild() {
    Node& list = ui.scroll("sv_list").content();
    list.removeAllChildren();

    const Ui first(list.attach(kit.engine.layouts.load("res/ui/activity6-item.json")));
    first.label("lbl_title").setText(tr("当日首充"));
    first.label("lbl_countdown").setText(timeFormatNumber(state_.secondsLeftToday));
    // The old row went with the cleared list, so the handle must be replaced in this same pass;
    // tick() writes the countdown through it.
    firstRow_ = first;
    // The reply's integer is mapped here; a value other than Claimed or Claimable counts as unmet.
    const Claim today = state_.firstCharge == route::Activity6::Claimed     ? Claim::Claimed
                        : state_.firstCharge == route::Activity6::Claimable ? Claim::Claimable
                                                                            : Claim::Unmet;
    addEntry(first, {rte(tr("●当日充值任意钻石"), termsSize, termsInk)}, firstChargeReward.rewards, today,
             [this] { claimFirstCharge(); });

    const Ui total(list.attach(kit.engine.layouts.load("res/ui/activity6-item.json")));
    total.label("lbl_title").setText(tr("累计充值"));
    // Both rows share one layout, but only the first has a daily countdown.
    total.node("lbl_countdown").setVisible(false);
    for (std::size_t at = 0; at < cumulativeTiers.size(); ++at) {
        const ChargeTier& tier = cumulativeTiers[at];
        const int number = static_cast<int>(at) + 1;
        // The progress figure is red until the threshold is met: 150/200 is red, 200/200 is in the
        // normal ink. It follows charged, whereas the button follows the server's reached count.
        const Runs terms{rte(tr("●累计充值("), termsSize, termsInk),
                         rte(tr("{1}/{2}", state_.charged, tier.diamonds), termsSize,
                             state_.charged < tier.diamonds ? color::red : termsInk),
                         rte(tr(")钻石"), termsSize, termsInk)};
        // With 4 tiers reached and 2 claimed, tiers 1 and 2 are claimed, 3 and 4 claimable, and 5
        // to 7 unmet. The reached test comes first, so a tier beyond it is unmet whatever the
        // claimed count says.
        const Claim claim = number > state_.reached   ? Claim::Unmet
                            : number > state_.claimed ? Claim::Claimable
                                                      : Claim::Claimed;
        addEntry(total, terms, tier.rewards, claim, [this] { claimTier(); });
    }
    ui.scroll("sv_list").scrollToTop();
}

// Attaches one entry to the row's pnl_entries and dresses it for its claim state. Unmet shows an
// image in place of the button, while claimed keeps the button visible but untouchable.
void Activity6Dialog::addEntry(const Ui& row, const Runs& terms,
                               const std::vector<std::pair<int, Amount>>& rewards, Claim claim,
                               Callback onClaim) {
    const Ui entry(row.node("pnl_entries").attach(kit.engine.layouts.load("res/ui/activity6-item2.json")));
    entry.rich("rich_terms").setRuns(terms);
    for (std::size_t icon = 0; icon < rewardIcons; ++icon) {
        Panel& slot = entry.panel("img_reward" + toText(icon + 1));
        slot.setVisible(icon < rewards.size());
        if (icon < rewards.size())
            game_.slots.setItemImg(slot, rewards[icon].first, rewards[icon].second, {.showName = false});
    }
    Button& button = entry.button("btn_get");
    button.setVisible(claim != Claim::Unmet);
    entry.node("img_unmet").setVisible(claim == Claim::Unmet);
    button.setTitle(claim == Claim::Claimed ? tr("已领取") : tr("领取"));
    button.setPicture(claim == Claim::Claimed ? claimedPicture : claimPicture);
    button.setTouchable(claim == Claim::Claimable);
    // Each rebuild makes new buttons, so handlers do not pile up, and only a claimable entry gets
    // one.
    if (claim == Claim::Claimable) onClick(button, std::move(onClaim));
}

void Activity6Dialog::rebuildSoon() {
    // The tapped button is among what is rebuilt.
    after(0, [this] { rebuild(); });
}

// Marks today's reward as claimed only once the reply has arrived; a refused request leaves the
// button claimable.
void Activity6Dialog::claimFirstCharge() {
    requestAlert<benefits::FirstChargeClaim>({}, [this](const benefits::FirstChargeClaim& claim) {
        game_.ledger.addItemArr(claim.rewards);
        state_.firstCharge = route::Activity6::Claimed;
        rebuildSoon();
    });
}

// The request names no tier, so each claimable entry sends the same thing. Claims advance in
// order: with 2 claimed, a success turns tier 3 to claimed, whichever entry was tapped.
void Activity6Dialog::claimTier() {
    requestAlert<benefits::CumulativeClaim>({}, [this](const benefits::CumulativeClaim& claim) {
        game_.ledger.addItemArr(claim.rewards);
        ++state_.claimed;
        rebuildSoon();
    });
}

Activity13Dialog::Activity13Dialog(GameParts& game) : Dialog(game.kit, "res/ui/activity13.json") {
    // The panels are fixed in the layout, so thresholds and handlers are set once; number is
    // captured by value and counts from 1, as claim() sends it.
    for (std::size_t at = 0; at < chargeThresholds.size(); ++at) {
        const Ui tier = ui.in("pnl_tier" + toText(at + 1));
        tier.label("lbl_need").setText(tr("{1}钻石", chargeThresholds[at]));
        onClick(tier.node("btn_claim"), [this, number = static_cast<int>(at) + 1] { claim(number); });
    }
    onClick("btn_charge", [this] {
        showDialog(route::Charge{});
        close();
    });
}

void Activity13Dialog::onShow(const route::Activity13& args) {
    // A refusal closes the dialog before state_ is overwritten.
    if (!args.ok) {
        toast(args.message);
        return close();
    }
    state_ = args;
    ui.label("lbl_time").setText(tr("活动结束倒计时:{1}", timeFormatMin(tr, state_.secondsLeft)));
    ui.label("lbl_charged").setText(tr("{1}钻石", state_.charged));
    redraw();
}

// Recomputes the reached count from the diamonds charged on each call, so after a claim it is
// enough to raise claimed and call this again.
void Activity13Dialog::redraw() {
    const int reached = tiersReached(state_.charged, chargeThresholds);
    for (std::size_t at = 0; at < chargeThresholds.size(); ++at) {
        const int number = static_cast<int>(at) + 1;
        const Ui tier = ui.in("pnl_tier" + toText(number));
        // Only the next tier in order gets the button. With 3200 charged, 4 tiers are reached;
        // with 2 claimed, tier 3 has the button and tier 4 shows the claimable text without one.
        const bool claimNext = number <= reached && number == state_.claimed + 1;
        tier.node("btn_claim").setVisible(claimNext);
        Label& stateLabel = tier.label("lbl_state");
        stateLabel.setVisible(!claimNext);
        if (number > reached) {
            stateLabel.setText(tr("未达成"));
            stateLabel.setColor(unmetColor);
        } else if (number <= state_.claimed) {
            stateLabel.setText(tr("已领取"));
            stateLabel.setColor(claimedColor);
        } else {
            // Seen only on tiers reached beyond the next one; on the next tier itself the label is
            // hidden behind the button.
            stateLabel.setText(tr("可领取"));
            stateLabel.setColor(claimableColor);
        }
    }
}

// The dumplings are only announced, not entered in the ledger. The counter moves on success alone,
// which brings the button to the following tier.
void Activity13Dialog::claim(int tier) {
    request<benefits::ThresholdClaim>({tier},
                                      [this](const benefits::ThresholdClaim& paid) {
                                          toast(tr("获得粽子*{1}", paid.dumplings));
                                          ++state_.claimed;
                                          redraw();
                                      },
                                      {.onRefused = unmentioned});
}

} // namespace ember
