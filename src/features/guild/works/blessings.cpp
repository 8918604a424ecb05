/*
 * Lets club members give each other blessings for the boss fight: one dialog lists the open
 * requests, the other shows who has helped. Opening copies the player's own request and those of
 * the others out of the route, and the list is rebuilt from these copies after each change.
 * Helping removes requests from the copy, while asking may add the player's own and blocks further
 * asking. The log is fetched when its button is pressed and handed to the second dialog through
 * its route.
 */
#include "features/guild/works/blessings.h"

#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/progress_bar.h"
#include "features/guild/works/commands.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr const char* blessingPicture = "res/item/79.png";
constexpr const char* askPicture = "res/ui/button/btn_103.png";
constexpr const char* waitPicture = "res/ui/button/btn_102_01.png";
/// The fixed damage that one blessing adds, per level of the player.
constexpr Amount damagePerLevel = 5;

} // namespace

ClubHelp::ClubHelp(GameParts& game) : Dialog(game.kit, "res/ui/club_help.json"), game_(game) {
    ui.list("list_help").setModel(kit.engine.layouts.load("res/ui/club_help_item.json"));
    onClick("btn_all", [this] { helpAll(); });
    onClick("btn_request", [this] { askForHelp(); });
    onClick("btn_record", [this] {
        // The log dialog opens only once the reply is there, with the entries turned into pairs of
        // time and name, so it needs no request of its own.
        requestAlert<works::HelpLog>({}, [this](const works::HelpLog& log) {
            route::ClubHelpLog shown;
            for (const works::HelpLogEntry& entry : log.entries)
                shown.entries.emplace_back(entry.time, entry.uname);
            showDialog(shown);
        });
    });
}

void ClubHelp::onShow(const route::ClubHelp& args) {
    const ClubHelpInfo& r = args.help;
    ui.image("img_blessing").setPicture(blessingPicture);
    ui.label("lbl_held").setText(tr("{1}/{2}", r.held, r.most));
    ui.label("lbl_effect")
        .setText(tr("挑战BOSS时自动消耗1层友情祝福，这将为你和佣兵提供{1}点最终固定伤害加成。",
                    game_.user.ulv * damagePerLevel));
    isCanRequest_ = r.mayAsk;
    showRequestButton();
    // Passes the counts on to whoever opened the dialog, so that its own display can follow.
    args.onBlessings(r.held, r.most);
    ui.node("lbl_no").setVisible(r.requests.empty());
    own_ = r.own;
    others_ = r.requests;
    showRows();
}

void ClubHelp::showRequestButton() {
    // Only the picture tells that asking is blocked. The button can still be pressed, and
    // askForHelp then explains why nothing is sent.
    ui.button("btn_request").setPicture(isCanRequest_ ? askPicture : waitPicture);
}

// Clears the list and builds it anew, the player's own request first and without a help button,
// then the others in the order they are held.
void ClubHelp::showRows() {
    ListView& list = ui.list("list_help");
    list.clear();
    const auto add = [this, &list](const ClubHelpRequest& request, bool mine) {
        const Ui row(list.addRow());
        row.image("img_head").setPicture(getUserHeadImg(request.ujob, request.sex));
        row.label("lbl_uname").setText(request.uname);
        row.label("lbl_msg").setText(tr("请帮助我挑战BOSS"));
        // 100.0 makes this a floating-point division, so the bar keeps fractions of a percent.
        row.progress("bar_help").setPercent(100.0 * request.clubhelp / ClubHelpRequest::most);
        row.label("lbl_num").setText(toText(request.clubhelp) + "/" + toText(ClubHelpRequest::most));
        row.node("btn_help").setVisible(!mine);
        if (!mine)
            onClick(row.node("btn_help"),
                    [this, uid = request.uid, uname = request.uname] { help(uid, uname); });
    };
    if (own_) {
        // Job, sex and name are filled in from the user on a copy. That is why askForHelp can
        // create the request with nothing but a uid.
        ClubHelpRequest mine = *own_;
        mine.ujob = game_.user.ujob;
        mine.sex = game_.user.usex;
        mine.uname = game_.user.uname;
        add(mine, true);
    }
    for (const ClubHelpRequest& request : others_) add(request, false);
    list.layoutNow();
}

void ClubHelp::help(Amount uid, const std::string& uname) {
    request<works::HelpMember>(
        {uid},
        [this, uid, uname](const works::HelpMember& given) {
            if (given.given) {
                toast(tr("您给{1}一点友情的祝福", uname));
            } else if (!given.message.empty()) {
                toast(given.message);
            }
            // Given or not, the request leaves the list.
            std::erase_if(others_, [uid](const ClubHelpRequest& request) { return request.uid == uid; });
            showRows();
        },
        {Loading::AtOnce});
}

// Empties only the others' requests; the player's own stays in the list.
void ClubHelp::helpAll() {
    requestAlert<works::HelpEveryone>({}, [this](const works::HelpEveryone&) {
        others_.clear();
        showRows();
        toast(tr("您给所有列表好友一点友情的祝福"));
    });
}

void ClubHelp::askForHelp() {
    if (!isCanRequest_) return toast(tr("您的5次帮助未被接受完且时间未超过10分钟"));
    requestAlert<works::AskForHelp>({}, [this](const works::AskForHelp&) {
        isCanRequest_ = false;
        // A request already listed is kept with its count of help received; only without one is a
        // new row needed.
        if (!own_) {
            own_ = ClubHelpRequest{.uid = game_.user.uid};
            showRows();
        }
        showRequestButton();
        toast(tr("帮助请求已经发出"));
    });
}

ClubHelpLog::ClubHelpLog(GameParts& game) : Dialog(game.kit, "res/ui/club_help_log.json") {
    ui.list("list_log").setModel(kit.engine.layouts.load("res/ui/club_help_log_item.json"));
    onClick("btn_close2", [this] { close(); });
}

// Starts from an empty list each time, so entries from an earlier opening do not pile up. The
// entries appear in the order the route holds them, and the view returns to the top.
void ClubHelpLog::onShow(const route::ClubHelpLog& args) {
    ListView& list = ui.list("list_log");
    list.clear();
    for (const auto& [time, uname] : args.entries)
        Ui(list.addRow()).label("lbl_log").setText(tr("{1}  {2}给予您一点友情祝福", time, uname));
    list.layoutNow();
    list.scrollToTop();
}

} // namespace ember
