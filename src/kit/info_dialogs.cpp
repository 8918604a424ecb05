/*
 * Registers the info dialogs and runs the one whose report comes page by page. Showing it sizes
 * the dialog for the full text, empties the text, and lets a timer append the pages, scrolling
 * down after each. Showing it again and closing it both cancel that timer.
 */
#include "kit/info_dialogs.h"

#include "kit/scrolling_notice.h"

namespace ember {
namespace {

class InfoDialogDelay final : public Dialog<route::InfoDialogDelay> {
public:
    explicit InfoDialogDelay(Kit& shared) : Dialog(shared, noticeLayout) {}

    void close() override {
        Dialog::close();
        reveal_.cancel();
        // The callback comes last: if it shows this dialog again, the timer of the new report is
        // not cancelled by this close.
        if (const auto callback = onClose_) callback();
    }

private:
    void onShow(const route::InfoDialogDelay& args) override {
        onClose_ = args.onClose;
        ui.label("lbl_title").setText(args.title);
        ui.button("btn_close").setTitle(args.buttonText.empty() ? tr("确定") : args.buttonText);
        reveal_.cancel();
        fitToPages(args.pages);
        // front() below needs at least one page. Without pages the dialog stands with an empty
        // report and no timer.
        if (args.pages.empty()) return;

        choosePaper(ui, args.pages.front());
        const int count = static_cast<int>(args.pages.size());
        // Pages are indexed from the back: of three, a `left` of 2 is the first page and 0 the
        // last. The handler holds its own copy of the pages, since args need not outlast this
        // call.
        reveal_ = kit.scheduler.scheduleGlobalWithTime(
            lifetime, args.interval > 0 ? args.interval : 0.5, count,
            [this, pages = args.pages](int left) { addPage(pages.rbegin()[left]); });
    }

    /// The well takes the height of all the pages at once, so that it does not grow as they come.
    void fitToPages(const std::vector<Runs>& pages) {
        Runs all;
        for (const Runs& page : pages) all.insert(all.end(), page.begin(), page.end());
        ui.rich("rich_report").setRuns(std::move(all));
        fitNotice(root(), ui);
        ui.rich("rich_report").setRuns({});
    }

    void addPage(const Runs& page) {
        ui.rich("rich_report").append(page);
        ui.scroll("sv_report").scrollToBottom();
    }

    Callback onClose_;
    Timer reveal_;
};

} // namespace

void addInfoDialogs(Kit& kit) {
    kit.dialogs.add<ScrollingNotice<route::InfoDialog>>(kit.lifetime, kit);
    kit.dialogs.add<InfoDialogDelay>(kit.lifetime, kit);
}

} // namespace ember
