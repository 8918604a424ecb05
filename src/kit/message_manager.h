#pragma once

#include "core/scheduler.h"
#include "engine/widgets/panel.h"
#include "kit/runs.h"
#include "model/colors.h"

namespace ember {

struct Toast {
    std::string message;
    Color color = color::green;
};

/// The toasts: a stack of short lines at the middle of the window, each of which fades by itself.
class MessageManager {
public:
    MessageManager(Stage& stage, Scheduler& scheduler) : stage_(stage), scheduler_(scheduler) {}
    ~MessageManager() { purgeMessages(); }

    void show(const std::string& text, Color color = color::white, double seconds = 1);
    /// A row of rich text, without the panel behind it.
    void showRTE(Runs runs);
    /// Clears the stack, then shows one toast every `interval` seconds.
    void showMessageDelay(const std::vector<Toast>& toasts, double interval = 0);
    /// The same without clearing.
    void showInTurn(const std::vector<Toast>& toasts, double interval);
    void purgeMessages();

private:
    struct Row {
        Ptr<Node> node;
        /// How many rows of the stack it takes.
        int lines = 1;
    };

    Panel& panel();
    int lineCount() const;
    void push(Row row, double seconds);
    void remove(const Node& ended);
    /// Slides the rows to their places, the newest at the bottom.
    void closeUp();

    Stage& stage_;
    Scheduler& scheduler_;
    Ptr<Panel> panel_;
    std::vector<Row> rows_;
    double referenceY_ = 0;
    Lifetime lifetime_;
};

} // namespace ember
