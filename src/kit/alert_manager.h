#pragma once

#include <map>

#include "core/prompts.h"
#include "core/scheduler.h"
#include "core/text.h"
#include "engine/layout/ui.h"
#include "kit/clicks.h"
#include "kit/runs.h"

namespace ember {

class Engine;

/// What an alert says: runs, or plain text, which shows in white at size 25.
struct AlertText {
    AlertText(const std::string& plain) : runs{rte(plain, 25, color::white)} {}
    AlertText(Run run) : runs{std::move(run)} {}
    AlertText(Runs all = {}) : runs(std::move(all)) {}

    Runs runs;
};

/// An alert with buttons. Each closes the alert before its callback runs; an empty title is the usual one.
struct Question {
    std::string title;
    AlertText message;
    Callback onYes;
    std::string yesText;
    Callback onNo;
    std::string noText;
    std::string closeText;
    /// Without it, the close button counts as yes.
    Callback onClose;
    /// Draws the slot that then stands beside the text.
    std::function<void(Panel& slot)> drawSlot;
};

/// Shows one modal alert at a time, over everything. A newer one takes the place of the one on screen, whose
/// callbacks never run. Callbacks are dropped with their owner.
class AlertManager final : public Prompts {
public:
    AlertManager(Engine& engine, const Lang& lang, Scheduler& scheduler, Clicks& clicks);
    ~AlertManager() override;

    void ok(Owner owner, std::string title, AlertText message, Callback onOk = {});
    /// An `ok` whose button is the only way on: it comes back whenever it was replaced or closed unanswered.
    void insist(Owner owner, std::string title, AlertText message, Callback onOk);
    void yesno(Owner owner, Question question);
    void yesnook(Owner owner, Question question);
    /// A message without buttons; a tap closes it when it is `closeable`.
    void message(bool closeable, AlertText text);
    /// Without a text it keeps the one that it had.
    void loading(const std::optional<std::string>& text = {});
    void closeAlert() override;
    bool isShowing() const { return current_ != nullptr; }

    void showLoading() override { loading(); }
    void tell(const std::string& title, const std::string& message) override;
    void ask(const std::string& title, const std::string& message, Callback onYes) override;
    void tellAndQuit(const std::string& title, const std::string& message) override;
    void showCrash(const std::string& report) override;

private:
    enum class Buttons { Ok, YesNo, YesNoOk };
    struct Showing {
        Owner owner;
        Question question;
        Buttons buttons;
    };

    Ui present(const std::string& layout);
    void show(const Ptr<Showing>& showing);
    void bindButton(Button& button, const std::string& title, const Ptr<Showing>& showing,
                    const Callback& callback);

    Engine& engine_;
    const Lang& tr_;
    Scheduler& scheduler_;
    Clicks& clicks_;
    std::map<std::string, Ptr<Node>> views_;
    Node* current_ = nullptr;
    /// The alerts that come back, the latest last.
    std::vector<Ptr<Showing>> insistent_;
    Timer loadingTimer_;
    Lifetime lifetime_;
};

} // namespace ember
