#include "kit/info_dialogs.h"

#include "kit/view.h"

namespace ember {
namespace {

constexpr const char* layout = "res/ui/dialog-info.json";

/// Texts come in the colours of their sender: dark ones get parchment behind them, light ones the dark well.
void choosePaper(const Ui& ui, const Runs& runs) {
    double brightness = 0;
    for (const auto& [text, style, picture, size, node] : runs) {
        brightness += (0.3 * style.color.r + 0.59 * style.color.g + 0.11 * style.color.b - 128) *
                      static_cast<double>(text.size());
    }
    ui.scroll("sv_report")
        .setPicture(brightness < 0 ? "res/ui/theme/parchment.png" : "res/ui/theme/well.png");
}

class InfoDialog final : public Dialog<route::InfoDialog> {
public:
    explicit InfoDialog(Kit& shared) : Dialog(shared, layout) {}

    void close() override {
        Dialog::close();
        if (const auto callback = onClose_) callback();
    }

private:
    void onShow(const route::InfoDialog& args) override {
        onClose_ = args.onClose;
        ui.label("lbl_title").setText(args.title);
        choosePaper(ui, args.runs);
        ui.rich("rich_report").setRuns(args.runs);
        ui.scroll("sv_report").scrollToTop();
    }

    Callback onClose_;
};

class InfoDialogDelay final : public Dialog<route::InfoDialogDelay> {
public:
    explicit InfoDialogDelay(Kit& shared) : Dialog(shared, layout) {}

    void close() override {
        Dialog::close();
        reveal_.cancel();
        if (const auto callback = onClose_) callback();
    }

private:
    void onShow(const route::InfoDialogDelay& args) override {
        onClose_ = args.onClose;
        ui.label("lbl_title").setText(args.title);
        ui.button("btn_close").setTitle(args.buttonText.empty() ? tr("确定") : args.buttonText);
        ui.rich("rich_report").setRuns({});
        reveal_.cancel();
        if (args.pages.empty()) return;

        choosePaper(ui, args.pages.front());
        const int count = static_cast<int>(args.pages.size());
        reveal_ = kit.scheduler.scheduleGlobalWithTime(
            lifetime, args.interval > 0 ? args.interval : 0.5, count,
            [this, pages = args.pages](int left) { addPage(pages.rbegin()[left]); });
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
    kit.dialogs.add<InfoDialog>(kit.lifetime, kit);
    kit.dialogs.add<InfoDialogDelay>(kit.lifetime, kit);
}

} // namespace ember
