/*
 * Runs two dialogs, one that trades fragments for a mercenary and one that draws a prize over six
 * slots. The first shows either its recruit button or the button that leads to the wishes,
 * depending on the fragments held. The second asks the server for the result before anything
 * moves, then runs the highlight to the matching slot and announces the prize once it stops. After
 * a finished draw the same button closes the dialog and opens the first one.
 */
#include "features/territory/mercenaries/recruit.h"

#include "contracts/game_parts.h"
#include "features/territory/mercenaries/commands.h"
#include "features/territory/mercenaries/rules.h"
#include "kit/animation.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"

namespace ember::territory {
namespace {

constexpr std::string_view drawGuide = "getMercOK";
// Slots 1 to 5 hold fragment prizes and slot 6 stands for a mercenary of whatever quality, so
// results 6 to 10 share it.
constexpr int slots = 6;
constexpr double stepSeconds = 0.1;
const std::string plainBack = "res/ui/images2/img_273.png", litBack = "res/ui/images2/img_274.png";
/// The talent's colour, by quality 1 to 5.
constexpr std::string_view talentColors[] = {"白色", "绿色", "蓝色", "紫色", "橙色"};

std::string slotName(const char* part, int slot) {
    return std::string(part) + std::to_string(slot);
}

} // namespace

ThroneRecruit::ThroneRecruit(GameParts& game) : Dialog(game.kit, "res/ui/throne_recruit.json"), game_(game) {
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_buy", [this] { recruit(); });
    onClick("btn_buysuipian", [this] { findFragments(); });
}

void ThroneRecruit::onShow(const route::ThroneRecruit& args) {
    parent_ = args.onRecruited;
    showCount();
    showButtons();
}

void ThroneRecruit::showButtons() {
    const bool enough = game_.items.getItemCount(item::partnerFragment) >= mercenary::recruitPrice;
    ui.node("btn_buy").setVisible(enough);
    ui.node("btn_buysuipian").setVisible(!enough);
}

void ThroneRecruit::showCount() {
    ui.label("lbl_num").setText(toText(game_.items.getItemCount(item::partnerFragment)) + "/" +
                                toText(mercenary::recruitPrice));
}

void ThroneRecruit::recruit() {
    // The price deducted is the one the reply names, not the constant on the label.
    requestAlert<Recruited>({}, [this](const Recruited& recruited) {
        // Through the store, so that the count never falls below 0 and the bag shows it.
        game_.items.reduceItem(item::partnerFragment, recruited.fragmentsSpent);
        showButtons();
        parent_();
        showCount();
        toast(tr("招募成功"));
    });
}

void ThroneRecruit::findFragments() {
    requestAlert<Wishes>({}, [this](const Wishes& wishes) {
        showDialog(route::ThroneVow{wishes.counts, {}, {lifetime, [this] { showCount(); }}});
    });
}

// The draw

ThroneDraw::ThroneDraw(GameParts& game) : Dialog(game.kit, "res/ui/throne_draw.json"), game_(game) {
    onClick("btn_draw", [this] { draw(); });
}

void ThroneDraw::onShow(const route::ThroneDraw&) {
    reavealUIHead();
}

void ThroneDraw::reavealUIHead() {
    for (int slot = 1; slot <= slots; ++slot) {
        ui.image(slotName("img_slot", slot))
            .setPicture(slot < slots ? "res/item/55.png" : "res/ui/images2/img_275.png");
        // Resets the ring to slot 1, where the first step of the animation also lights up.
        highlight(slot, slot == 1);
    }
}

void ThroneDraw::highlight(int slot, bool lit) {
    ui.image(slotName("img_back", slot)).setPicture(lit ? litBack : plainBack);
}

void ThroneDraw::allowDraw(bool allowed) {
    ui.node("btn_draw").setTouchable(allowed);
}

void ThroneDraw::draw() {
    // Once a draw has succeeded, the button no longer draws but leads on to recruiting.
    if (isdrew_) {
        close();
        return showDialog(route::ThroneRecruit{});
    }
    // The button stays dead from the request until the highlight has stopped, or until the request
    // is refused or unanswered. Without this a second tap could send another draw while the first
    // is still running.
    allowDraw(false);
    const auto again = [this] { allowDraw(true); };
    request<DrawnMercenary>(
        {},
        [this](const DrawnMercenary& drawn) {
            isdrew_ = true;
            guidepartner_ = drawn.partnerid;
            // The reply is captured by value, because the animation outlives this callback.
            animationBack(mercenary::stopSlot(drawn.result), [this, drawn] {
                // Result 8, for example, is above 5 and so a mercenary of quality 8 − 5 = 3, while
                // result 3 is a fragment prize that goes into the bag here.
                if (drawn.result > slots - 1) {
                    toast(tr("获得{1}天赋的{2}佣兵{3}", tr(numberedName(talentColors, drawn.result - 5)),
                             tr(numberedName(cfgJobs, drawn.mainp)), drawn.partnerName));
                } else {
                    game_.items.addItem(drawn.fragments);
                    game_.items.setNeedRefresh();
                    toast(tr("获得碎片*{1}", drawn.fragments.count));
                }
                allowDraw(true);
                ui.button("btn_draw").setTitle(tr("确定"));
            });
        },
        {.loading = Loading::AtOnce,
         .onRefused =
             [this, again](const Reply& reply) {
                 toast(reply.message());
                 again();
             },
         .onUnanswered = again});
}

void ThroneDraw::animationBack(int stop, std::function<void()> onStopped) {
    const int steps = mercenary::drawSteps(stop);
    // The counter is shared because the timer's lambda is not mutable and has to keep its count
    // from one tick to the next.
    auto step = std::make_shared<int>(0);
    highlight_.cancel();
    highlight_ = every(stepSeconds, [this, steps, step, onStopped = std::move(onStopped)] {
        // The counter rises before it is used, so the first tick is step 1 and the last is step
        // `steps`.
        const int slot = mercenary::slotOfStep(++*step);
        highlight(slot, true);
        // The slots form a ring: lighting slot 4 darkens slot 3, and lighting slot 1 darkens slot
        // 6.
        highlight(slot == 1 ? slots : slot - 1, false);
        if (*step < steps) return;
        // Cancelling the timer may destroy this lambda and the callback it holds, so the callback
        // is copied to the stack first and called from there.
        const auto stopped = onStopped;
        highlight_.cancel();
        stopped();
    });
}

void ThroneDraw::setGuideIcon(std::string_view key) {
    if (key != drawGuide) return;
    kit.engine.log("setGuideIcon: " + std::string(key));
    Node& button = ui.node("btn_draw");
    badge::show(button, Vec2{button.size().width * 0.8, button.size().height * 0.8});
}

void ThroneDraw::removeGuideIcon(std::string_view key) {
    if (key == drawGuide) badge::remove(ui.node("btn_draw"));
}

bool ThroneDraw::checkGuideIcon(std::string_view key) const {
    return key == drawGuide && badge::isOn(ui.node("btn_draw"));
}

} // namespace ember::territory
