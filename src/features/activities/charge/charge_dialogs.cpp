/*
 * Sells diamonds and month cards for money through the platform's buyItem. Offers come from the
 * platform's price list, from an amount the player types, or from the fixed month-card table, and
 * a tap hands the chosen one over. Nothing here credits a purchase: the price list redraws VIP
 * progress and badges from the user data when that is read again, and the card dialog draws the
 * days left that its route brings.
 */
#include "features/activities/charge/charge_dialogs.h"

#include <limits>

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "features/activities/vip_progress.h"
#include "kit/slots.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/user.h"
#include "platform/platform.h"

namespace ember {
namespace {

// Used both to build an offer and to bound the typed amount, so the two stay in step if the rate
// changes.
constexpr int diamondsPerYuan = 10;

struct CardReward {
    int itemid;
    Amount count;
};
/// Three slots under each card, in the order that the cards are shown.
constexpr std::array<std::array<CardReward, 3>, 2> cardRewards{
    {{{{2, 100}, {14, 1}, {55, 20}}}, {{{2, 400}, {14, 2}, {4, 2}}}}};
// Card 0 shows picture 67 and card 1 picture 68.
constexpr int firstCardPicture = 67;
constexpr std::array<Color, 2> cardHeadings{Color{150, 220, 255}, Color{255, 226, 140}};

std::string rowPanel(std::size_t row) {
    return "pnl_row" + toText(row + 1);
}

std::string cardPanel(std::size_t card) {
    return "pnl_card" + toText(card + 1);
}

} // namespace

// Accepts plain digits only, so signs, spaces and decimal points give no amount. Leading zeros
// count towards the length: "002000" is 2000, but "0000002000" has ten characters and is refused.
std::optional<Amount> typedAmount(std::string_view text) {
    constexpr std::size_t longest = 9;
    // Nine digits reach at most 999999999, which still fits in a 32-bit int, so the loop below
    // cannot overflow.
    if (text.empty() || text.size() > longest) return std::nullopt;
    Amount amount = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        amount = amount * 10 + (digit - '0');
    }
    // Keeps the diamonds within int as well: 214748364 yuan gives 2147483640 and passes, 214748365
    // is refused.
    if (amount > std::numeric_limits<int>::max() / diamondsPerYuan) return std::nullopt;
    return amount;
}

// Multiplies as Amount and leaves the last field an empty Value; 2000 yuan becomes 20000 diamonds.
ChargeOffer freeAmountOffer(const Lang& tr, int yuan) {
    const Amount diamonds = Amount{yuan} * diamondsPerYuan;
    return {yuan, diamonds, tr("{1}钻石", diamonds), Value()};
}

// The 30 yuan card comes first on both platforms. That order must match cardRewards, cardHeadings
// and the picture numbers, which are indexed by the same position.
std::array<ChargeOffer, 2> monthCardOffers(bool onApple) {
    if (onApple) return {{{30, "金卡", "金卡", "zuanshi_300"}, {118, "白金卡", "白金卡", "zuanshi_1180"}}};
    return {{{30, "金卡", "金卡", 2001}, {120, "白金卡", "白金卡", 2002}}};
}

ChargeDialog::ChargeDialog(GameParts& game) : Dialog(game.kit, "res/ui/vip-charge.json"), game_(game) {
    // The list is read once, when the dialog is built. Panels without an offer are hidden, and
    // offers past the seventh are not shown.
    const std::vector<ChargeOffer> offers = game.client.platform.getChargeInfo();
    for (std::size_t row = 0; row < rowPanels; ++row) {
        const Ui panel = ui.in(rowPanel(row));
        panel.root().setVisible(row < offers.size());
        if (row >= offers.size()) continue;
        const ChargeOffer& offer = offers[row];
        panel.label("lbl_price").setText("￥" + toText(offer.price));
        panel.label("lbl_diamonds").setText(offer.diamonds.text());
        // The offer is captured by copy, because the list it refers to ends with the constructor.
        onClick(panel.node("btn_buy"), [this, offer] {
            game_.client.platform.buyItem(offer);
            redraw();
        });
    }
    onClick("btn_vip", [this] {
        close();
        showDialog(route::Vip{});
    });
    onClick("btn_large", [this] { showDialog(route::ChargeLarge{}); });
    ui.node("btn_back").setVisible(false);
    // A payment is booked some seconds after it went through: the open list follows it.
    game.ledger.uinfoRead.connect(lifetime, [this] {
        // A closed dialog can skip this, since onShow redraws when it opens again.
        if (isOpen()) redraw();
    });
}

void ChargeDialog::redraw() {
    drawVipProgress(tr, ui, vipProgress(game_.tables, game_.user.vip, game_.user.vippay), color::greenE);
    // The first charge doubles every row but the first.
    for (std::size_t row = 1; row < rowPanels; ++row)
        ui.in(rowPanel(row)).node("img_badge").setVisible(game_.user.paygift == 0);
}

ChargeLargeDialog::ChargeLargeDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/vip-charge-large.json"), game_(game) {
    onClick("btn_ok", [this] { confirm(); });
    onClick("btn_cancel", [this] { close(); });
}

void ChargeLargeDialog::confirm() {
    const std::optional<Amount> amount = typedAmount(ui.edit("edit_amount").text());
    // The empty result must be tested before the amount is read. Unreadable input and amounts
    // below 2000 get the same message.
    if (!amount || *amount < least) return toast(tr("请输入正确的数值"));
    // The cast loses nothing, because typedAmount has already bounded the amount below the int
    // limit.
    game_.client.platform.buyItem(freeAmountOffer(tr, static_cast<int>(*amount)));
}

MonthCardDialog::MonthCardDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/vip_monthcard.json"), game_(game) {
    const auto offers = monthCardOffers(game.client.platform.bridge.system() == DeviceSystem::Ios);
    for (std::size_t card = 0; card < offers.size(); ++card) {
        const Ui panel = ui.in(cardPanel(card));
        panel.label("lbl_cost").setText("¥" + toText(offers[card].price));
        onClick(panel.node("btn_buy"),
                [this, offer = offers[card]] { game_.client.platform.buyItem(offer); });
    }
}

// Redraws both cards from the days left. The card tables have two entries, so daysLeft must not
// hold more.
void MonthCardDialog::onShow(const route::VipMonthcard& args) {
    for (std::size_t card = 0; card < args.daysLeft.size(); ++card) {
        const Ui panel = ui.in(cardPanel(card));
        Label& heading = panel.label("lbl_heading");
        heading.setText(tr("连续30天每天可获得:"));
        heading.setColor(cardHeadings[card]);
        for (std::size_t slot = 0; slot < cardRewards[card].size(); ++slot) {
            const CardReward& reward = cardRewards[card][slot];
            game_.slots.setItemImg(panel.panel("img_reward" + toText(slot + 1)), reward.itemid, reward.count,
                                   {.showName = false});
        }
        panel.image("img_card")
            .setPicture("res/item/" + toText(firstCardPicture + static_cast<int>(card)) + ".png");
        const int days = args.daysLeft[card];
        // These three nodes appear together and only for a card with days left; at 0 the day text
        // is left alone, as its label is hidden.
        for (const char* owned : {"lbl_left", "lbl_days", "img_bought"})
            panel.node(owned).setVisible(days != 0);
        if (days != 0) panel.label("lbl_days").setText(tr("{1}天", days));
    }
}

} // namespace ember
