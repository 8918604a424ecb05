/*
 * Shows the guild's statue and carries out a worship. `onShow` stores the day's limit, the prayers
 * made and the price text, and a press of the button reads them to choose between a refusal, a
 * free prayer and a question about the price. After a prayer the gains are booked locally and
 * fresh statue information goes back through `onShow`, which renews labels and stored counts
 * together.
 */
#include "features/guild/works/worship.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "engine/widgets/label.h"
#include "features/guild/works/commands.h"
#include "features/guild/works/rules.h"
#include "kit/animation.h"
#include "kit/notices.h"
#include "model/colors.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* guideKey = "club";
constexpr int guildExpPerWorship = 10;

} // namespace

ClubWorship::ClubWorship(GameParts& game) : Dialog(game.kit, "res/ui/club-worship.json"), game_(game) {
    onClick("btn_worship", [this] { worship(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpClubWorship"}); });
}

void ClubWorship::onShow(const route::ClubWorship& args) {
    const ClubWorshipInfo& w = args.statue;
    const int members = game_.guild.sysclub ? game_.guild.sysclub->maxcount : 0;
    // `expadd` counts hundredths of a percent: 1500 is shown as 15%.
    ui.label("lbl_statue").setText(tr("Lv.{1}[打怪经验+{2}%]", w.godlv, w.expadd / 100));
    ui.label("lbl_exp").setText(toText(w.gexp) + "/" + toText(w.maxexp));
    // Shows what `godlimit` leaves of the member maximum: with 50 members and a `godlimit` of 12
    // it reads 38/50.
    ui.label("lbl_places").setText(toText(members - w.godlimit) + "/" + toText(members));
    ui.label("lbl_guild").setText("Lv." + toText(w.culv) + w.cname);
    ui.label("lbl_gain").setText(tr("膜拜经验:{1}", w.addexp));

    const works::WorshipLimit limit = works::worshipLimit(game_.user.vip.number());
    worshipNum_ = limit.worships;
    pray_ = w.prayTimes;
    Label& counter = ui.label("lbl_count");
    if (pray_ >= worshipNum_) {
        counter.setColor(color::red);
        ui.label("lbl_cost").setText(tr("膜拜次数达到上限{1}", tr(limit.note)));
    } else {
        counter.setColor(color::white);
        // Set only below the limit. `worship` tests the limit first, so it does not read a value
        // left from an earlier showing.
        freeNum_ = pray_;
        costStr_ = pray_ < works::freeWorships ? tr("免费") : tr("5钻石");
        ui.label("lbl_cost").setText(tr("本次膜拜消耗:{1}", costStr_));
    }
    // With a limit of 5 and 2 prayers made this reads 3/5.
    counter.setText(tr("今天膜拜剩余次数:{1}/{2}", worshipNum_ - pray_, worshipNum_));
    if (game_.user.guide[guideKey] == 0) badge::show(ui.node("btn_worship"));
}

void ClubWorship::worship() {
    if (worshipNum_ <= pray_) {
        toast(tr("膜拜次数达到上限"));
    } else if (freeNum_ < works::freeWorships) {
        pray();
    } else {
        alertYesNo({.title = tr("雕像膜拜"),
                    .message = tr("雕像膜拜一次消耗5钻石,是否继续?"),
                    .onYes = [this] { pray(); }});
    }
    // Runs after each branch, so a refused press or a question still unanswered also counts as
    // having seen the guide.
    markGuideSeen();
}

void ClubWorship::markGuideSeen() {
    // The lookup inserts a missing key as 0, which counts as unseen. Setting the flag to 1 below
    // keeps the guide from being shown again on the next press.
    if (game_.user.guide[guideKey] != 0) return;
    game_.services.get<ShellService>().showGuide(guideKey, true);
    game_.user.guide[guideKey] = 1;
    badge::remove(ui.node("btn_worship"));
}

void ClubWorship::pray() {
    requestAlert<works::Worship>({}, [this](const works::Worship& gain) {
        const std::string exp = toText(gain.exp);
        if (gain.multiplier == 2) {
            toast(tr("雕像微微一动"));
            toast(tr("您获得双倍经验") + exp);
        } else if (gain.multiplier == 5) {
            toast(tr("雕像散发光芒"));
            toast(tr("您获得五倍经验") + exp);
        } else {
            toast(tr("获得经验") + exp);
        }
        // The guild's gain grows with the multiplier: a multiplier of 5 shows 50.
        toast(tr("公会经验*{1}", guildExpPerWorship * Amount{gain.multiplier}));
        // `costStr_` still holds the price of the prayer just made, because `onShow` replaces it
        // only when the information requested below arrives.
        showMessageNode(ui.node("btn_worship"), costStr_, color::gold, 22);
        game_.items.addItem(item::experience, gain.exp);
        if (gain.diamonds != 0) game_.items.reduceItem(item::diamonds, gain.diamonds);
        game_.ledger.loadUinfo();
        // A refusal closes the dialog, since its stored counts would still be those from before
        // the prayer.
        request<WorshipInfo>({}, [this](const WorshipInfo& info) { onShow({info.info}); },
                             {.loading = Loading::AtOnce, .onRefused = [this](const Reply&) { close(); }});
    });
}

} // namespace ember
