/*
 * Puts a modal view over the running scene and keeps at most one there, tracked by `current_`.
 * Alerts with buttons go through `show`, which fills the texts and binds the buttons; messages and
 * the loading view go straight to `present`, which takes the last view off first. Views are cached
 * by layout path, so what one alert sets stays until a later one sets it again. `closeAlert` ends
 * the view on screen and then brings back the newest insistent alert whose owner still lives. The
 * crash screen stands apart from all this.
 */
#include "kit/alert_manager.h"

#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "kit/z_order.h"

namespace ember {
namespace {

/// The message stands in a scroll view that is as high as its text, within bounds.
void showText(const Ui& ui, const AlertText& text) {
    constexpr double lowest = 130;
    constexpr double highest = 480;
    auto& rich = ui.rich("rich_message");
    auto& view = ui.scroll("pnl_message");
    rich.setRuns(text.runs);
    // Measured after the runs are set. A text 60 high gets a view and content of 130, and no
    // scrolling; one 600 high gets a view of 480 over content of 600, and can be dragged.
    const double height = rich.textSize().height;
    view.setHeight(std::clamp(height, lowest, highest));
    view.content().setHeight(std::max(height, lowest));
    view.setTouchable(height > highest);
    view.scrollToTop();
}

} // namespace

AlertManager::AlertManager(Engine& engine, const Lang& lang, Scheduler& scheduler, Clicks& clicks)
    : engine_(engine), tr_(lang), scheduler_(scheduler), clicks_(clicks) {
    // The view hangs on a scene, so it has to move to the new one to stay in sight.
    engine.stage.sceneChanged.connect(lifetime_, [this] {
        if (current_) engine_.stage.scene().attach(share(*current_));
    });
}

AlertManager::~AlertManager() {
    if (current_) current_->removeFromParent();
}

Ui AlertManager::present(const std::string& layout) {
    auto& view = views_[layout];
    if (!view) view = engine_.layouts.load(layout);
    // Detached before it is attached again, as the cached view may be the very one on screen.
    if (current_) current_->detach();
    view->setTag(zorder::alert);
    current_ = &engine_.stage.scene().attach(view, zorder::alert);
    return *view;
}

// With insistent alerts A and then B, answering B shows A again. One that is closed without an
// answer is still in the list and so returns at once.
void AlertManager::closeAlert() {
    if (current_) std::exchange(current_, nullptr)->detach();
    std::erase_if(insistent_, [](const auto& showing) { return showing->owner.expired(); });
    if (!insistent_.empty()) show(insistent_.back());
}

// All three buttons are bound each time, and `buttons` then decides which can be seen and tapped.
void AlertManager::show(const Ptr<Showing>& showing) {
    const Question& question = showing->question;
    const Ui ui = present(question.drawSlot ? "res/ui/alert-yesnookImg.json" : "res/ui/alert-yesnook.json");
    ui.label("lbl_title").setText(question.title);
    if (question.drawSlot) question.drawSlot(ui.panel("item_img"));
    showText(ui, question.message);

    const auto titled = [this](const std::string& given, const char* usual) {
        return given.empty() ? tr_(usual) : given;
    };
    bindButton(ui.button("btn_yes"), titled(question.yesText, "确定"), showing, question.onYes);
    bindButton(ui.button("btn_cancel"), titled(question.noText, "取消"), showing, question.onNo);
    // An `ok` or `insist` alert shows this button alone and keeps its callback in `onYes`, so the
    // fallback is what makes its callback run.
    bindButton(ui.button("btn_close"), titled(question.closeText, "确定"), showing,
               question.onClose ? question.onClose : question.onYes);
    setUsable(ui.node("btn_yes"), showing->buttons != Buttons::Ok);
    setUsable(ui.node("btn_cancel"), showing->buttons != Buttons::Ok);
    setUsable(ui.node("btn_close"), showing->buttons != Buttons::YesNo);
}

void AlertManager::bindButton(Button& button, const std::string& title, const Ptr<Showing>& showing,
                              const Callback& callback) {
    button.setTitle(title);
    clicks_.bind(lifetime_, button, [this, showing, callback = ownedBy(showing->owner, callback)] {
        // Erased before closing, or `closeAlert` would show the answered alert again. The callback
        // comes last, so an alert that it opens is not closed here.
        std::erase(insistent_, showing);
        closeAlert();
        if (callback) callback();
    });
}

void AlertManager::ok(Owner owner, std::string title, AlertText message, Callback onOk) {
    show(std::make_shared<Showing>(
        Showing{std::move(owner), {std::move(title), std::move(message), std::move(onOk)}, Buttons::Ok}));
}

void AlertManager::insist(Owner owner, std::string title, AlertText message, Callback onOk) {
    // Listed before it is shown, so that it survives being replaced by any later alert.
    insistent_.push_back(std::make_shared<Showing>(
        Showing{std::move(owner), {std::move(title), std::move(message), std::move(onOk)}, Buttons::Ok}));
    show(insistent_.back());
}

void AlertManager::yesno(Owner owner, Question question) {
    show(std::make_shared<Showing>(Showing{std::move(owner), std::move(question), Buttons::YesNo}));
}

void AlertManager::yesnook(Owner owner, Question question) {
    show(std::make_shared<Showing>(Showing{std::move(owner), std::move(question), Buttons::YesNoOk}));
}

void AlertManager::message(bool closeable, AlertText text) {
    const Ui ui = present("res/ui/alert-message.json");
    showText(ui, text);
    // Bound in both cases: when not closeable, a tap does nothing, and the message stays until
    // another alert replaces it or `closeAlert` is called.
    clicks_.bind(lifetime_, ui.node("pnl_back"), [this, closeable] {
        if (closeable) closeAlert();
    });
}

void AlertManager::loading(const std::optional<std::string>& text) {
    const Ui ui = present("res/ui/alert-loading.json");
    if (text) ui.label("lbl_msg").setText(*text);
    Node& circle = ui.node("img_circle");
    // The cached view may still carry the rotation of the last wait, and a second one would add to
    // it.
    circle.stopActions();
    circle.run(act::forever(act::rotateBy(1, -360)));

    // The view blocks touches from the start, but shows only when the wait is long.
    ui.node("Panel_5").setVisible(false);
    // After calls at 0 and 0.6 seconds the panel shows at 1.6; the first timer would have shown it
    // at 1.0. `closeAlert` leaves the timer running, so each call hides the panel anew.
    loadingTimer_.cancel();
    loadingTimer_ =
        scheduler_.performWithDelayGlobal(lifetime_, 1, [ui] { ui.node("Panel_5").setVisible(true); });
}

void AlertManager::tell(const std::string& title, const std::string& message) {
    ok(lifetime_, title, message);
}

void AlertManager::ask(const std::string& title, const std::string& message, Callback onYes) {
    yesno(lifetime_, {title, message, std::move(onYes)});
}

void AlertManager::tellAndQuit(const std::string& title, const std::string& message) {
    insist(lifetime_, title, message, [this] { engine_.quit(); });
}

void AlertManager::showCrash(const std::string& report) {
    constexpr std::size_t longest = 3000; // the dump of a fight runs to pages
    // Loaded afresh and kept out of `current_`, so neither `closeAlert` nor a later alert takes it
    // away. Removing by tag leaves one crash screen at most.
    const Ui ui(engine_.layouts.load("res/ui/game-crash.json"));
    ui.label("lbl_error").setText(std::string(utf8::firstBytes(report, longest)));
    clicks_.bind(lifetime_, ui.node("btn_restart"), [this] { engine_.quit(); });
    ui.root().setTag(zorder::crash);
    engine_.stage.scene().removeChildByTag(zorder::crash);
    engine_.stage.scene().attach(share(ui.root()), zorder::crash);
}

} // namespace ember
