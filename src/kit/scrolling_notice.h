#pragma once

#include "kit/view.h"

namespace ember {

constexpr const char* noticeLayout = "res/ui/dialog-info.json";

/// Texts come in the colours of their sender: dark ones get parchment behind them, light ones the dark well.
void choosePaper(const Ui& notice, const Runs& runs);

/// Makes the notice's well as high as the text that it holds, within bounds; beyond them the text scrolls.
void fitNotice(Node& root, const Ui& notice);

/// A titled text that scrolls, for a route with a `title`, `runs` and an `onClose`.
template <Route R>
class ScrollingNotice final : public Dialog<R> {
public:
    explicit ScrollingNotice(Kit& shared) : Dialog<R>(shared, noticeLayout) {}

    void close() override {
        Dialog<R>::close();
        if (const auto callback = onClose_) callback();
    }

private:
    void onShow(const R& args) override {
        const Ui& notice = this->ui;
        onClose_ = args.onClose;
        notice.label("lbl_title").setText(args.title);
        choosePaper(notice, args.runs);
        notice.rich("rich_report").setRuns(args.runs);
        fitNotice(this->root(), notice);
        notice.scroll("sv_report").scrollToTop();
    }

    Callback onClose_;
};

} // namespace ember
