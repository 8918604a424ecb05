/*
 * Plays the part of a native host on the desktop, answering sign-in at once and payments through a
 * question in the window. A host call returns its direct answer, while the outcome of a login,
 * logout or payment goes to the callback among its arguments, later through the dispatcher. At
 * most one payment is open at a time, and its outcome is also reported to the provider over HTTP.
 */
#include "app/stand_in_channel.h"

#include "engine/engine.h"
#include "engine/layout/ui.h"
#include "engine/widgets/label.h"
#include "kit/z_order.h"

namespace ember {
namespace {

constexpr const char* questionLayout = "res/ui/stand-in-pay.json";

/// What the channel's own methods answer; any other method of the host has no result.
Value answerOf(const std::string& method) {
    if (method == "PlatformGetName") return StandInChannel::platformName;
    if (method == "PlatformGetChannel") return "0";
    if (method == "getDeviceInfo") return "desktop";
    if (method == "getNetState") return 1;
    return {};
}

/// The trade code of an order id "CODE_SERVER".
std::string tradeCode(const std::string& orderId) {
    // "AB12_3" gives "AB12"; an id without an underscore is returned whole.
    return orderId.substr(0, orderId.find('_'));
}

} // namespace

// The code is drawn once, so repeated sign-ins through the same channel give the same one.
StandInChannel::StandInChannel(Engine& engine, Options options)
    : engine_(engine),
      options_(std::move(options)),
      signInCode_("stand-in-" + std::to_string(engine.random.between(100000, 999999))) {}

StandInChannel::~StandInChannel() {
    // The buttons call back into this object, so the question must not outlive it on the scene.
    if (const auto question = question_.lock()) question->removeFromParent();
}

std::optional<Value> StandInChannel::call(const HostCall& call) {
    // Takes the first argument that carries a callback; if there is none, the result is empty and
    // answerLater() drops the answer.
    const auto callback = [&call]() -> HostCallback {
        for (const HostArgument& argument : call.list)
            if (argument.callback) return argument.callback;
        return {};
    };
    if (call.method == "PlatformLogin")
        answerLater(callback(), "success|" + options_.account + "|" + signInCode_);
    if (call.method == "PlatformLogout") answerLater(callback(), "success");
    // An order that does not parse becomes an empty value, and the question is still asked.
    if (call.method == "PlatformPay" && !call.list.empty())
        ask(Value::parse(call.list[0].value.text()).value_or(Value()), callback());
    return answerOf(call.method);
}

void StandInChannel::answerLater(HostCallback onResult, std::string result) {
    if (!onResult) return;
    // Deferred so that the caller gets its return value from call() before the callback runs.
    engine_.dispatcher.defer(
        lifetime_, [onResult = std::move(onResult), result = std::move(result)] { onResult(result); });
}

void StandInChannel::ask(const Value& order, HostCallback onResult) {
    // One payment at a time: a new one cancels the one still asked about.
    if (asked_) answer(false);
    asked_ = Payment{tradeCode(order["order_id"].text()), std::move(onResult)};

    const Ui ui(engine_.layouts.load(questionLayout));
    ui.label("lbl_pay_product").setText(order["product_name"].text());
    ui.label("lbl_pay_money").setText("￥" + order["order_money"].text());
    ui.node("btn_pay_ok").onClick([this] { answer(true); });
    ui.node("btn_pay_cancel").onClick([this] { answer(false); });
    engine_.stage.scene().attach(share(ui.root()), zorder::host);
    // The scene holds the question and this keeps a weak reference, so a question that went away
    // with its scene is simply not found later.
    question_ = weakOf(ui.root());
}

void StandInChannel::answer(bool paid) {
    if (!asked_) return;
    if (const auto question = question_.lock()) question->removeFromParent();
    // Emptied before anything is sent, so that another click finds no payment and each one is
    // answered once.
    Payment payment = std::move(*std::exchange(asked_, std::nullopt));
    const std::string notice =
        options_.provider + "/pay/notify?order=" + payment.code + (paid ? "" : "&cancel=1");
    // The callback below does not wait for this reply. Cancelling order AB12 sends
    // order=AB12&cancel=1 and answers "cancel"; paying it answers "success|AB12".
    engine_.http.send({.url = notice}, {.onDone = [&log = engine_.log, notice](const HttpResponse& response) {
                          log("the payment provider told " + notice + ": " + response.body);
                      }});
    answerLater(std::move(payment.onResult), paid ? "success|" + payment.code : "cancel");
}

} // namespace ember
