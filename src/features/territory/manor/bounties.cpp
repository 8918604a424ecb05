/*
 * Two lists about captured mercenaries: ransom requests that a captor accepts or refuses, and
 * bounties with a way to the home of the wanted player. The ransom dialog works on its own copy of
 * the requests. A reply or the one-second tick takes entries out of that copy through drop, which
 * then has the rows built anew. The bounty list is filtered once when shown and does not change
 * until the next showing.
 */
#include "features/territory/manor/bounties.h"

#include "contracts/tutorials.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/rich_text.h"
#include "features/territory/manor/commands.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr Color plain{199, 184, 170};
constexpr double rowText = 20, alertText = 25;

} // namespace

RedemptionDialog::RedemptionDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-redemption.json"), game_(game), map_(game) {
    // The row model must be set before setRows is called, as the rows are made from it.
    ui.list("lv_requests").setModel(kit.engine.layouts.load("res/ui/throne-redemption-item.json"));
    // The timer belongs to the dialog's root and starts with the dialog, so tick must cope with an
    // empty list before the first showing.
    every(1, root(), [this] { tick(); });
}

void RedemptionDialog::onShow(const route::ThroneRedemption& args) {
    requests_ = args.requests;
    onAnswered_ = args.onAnswered;
    showRows();
}

// Builds the rows from requests_ as it stands now. It has to run again whenever an entry leaves,
// because a row is tied to its entry by index alone.
void RedemptionDialog::showRows() {
    ui.list("lv_requests").setRows(requests_.size(), [this](Node& node, std::size_t index) {
        const Ui row(node);
        const WantBackEntry& request = requests_[index];
        Ui(row.node("img_head")).image("item").setPicture(getUserHeadImg(request.ujob, request.sex));
        row.rich("rich_request")
            .setRuns({rte(tr("{1}请求您将俘虏的佣兵", request.uname), rowText, plain),
                      rte(request.name, rowText, color::gold), rte(tr("释放,愿意向您支付"), rowText, plain),
                      rte(tr("{1}碎片", request.count), rowText, color::gold)});
        row.label("lbl_left").setText(tr("剩余时间：{1}", timeFormatNumber(request.tsleft)));
        // The buttons keep the id, not the index or a reference: an entry erased above this one
        // would shift the index and leave a reference pointing at another request.
        onClick(row.node("btn_agree"), [this, pid = request.pid] { accept(pid); });
        onClick(row.node("btn_refuse"),
                [this, pid = request.pid, owner = request.uname] { refuse(pid, owner); });
    });
}

// Nothing changes until the server agrees. The fragments added are those of the reply, not the
// count the row showed. The caller learns of the answer before the entry is dropped.
void RedemptionDialog::accept(PartnerId pid) {
    request<AcceptRansom>({pid}, [this, pid](const AcceptRansom& paid) {
        onAnswered_(true);
        game_.items.addItem(item::partnerFragment, paid.received);
        game_.items.setNeedRefresh();
        drop(pid);
        toast(tr("获得{1}碎片", paid.received));
    });
}

// Asks first, since a refusal costs the home its protection. On yes the request goes out, and its
// reply clears the protection in the map's state and drops the entry.
void RedemptionDialog::refuse(PartnerId pid, const std::string& owner) {
    const Runs message = {
        rte(tr("拒绝赎回请求后,"), alertText, color::white),
        rte(tr("您将会被{1}悬赏", owner), alertText, color::purple), rte(",", alertText, color::white),
        rte(tr("并且则会取消家园的保护状态"), alertText, color::red),
        rte(tr(".期间任何人攻陷家园都会释放出监狱中的佣兵。确定拒绝吗？"), alertText, color::white)};
    alertYesNo({.title = tr("拒绝请求"), .message = message, .onYes = [this, pid] {
                    request<RefuseRansom>({pid}, [this, pid](const RefuseRansom&) {
                        onAnswered_(false);
                        map_.state().protect = 0;
                        drop(pid);
                    });
                }});
}

// An id that is already gone changes nothing, so a reply that comes after the request ran out is
// harmless here. The rows are rebuilt by a deferred call, not while the caller, such as a row's
// button or tick, is still at work.
void RedemptionDialog::drop(PartnerId pid) {
    const auto before = requests_.size();
    std::erase_if(requests_, [pid](const WantBackEntry& each) { return each.pid == pid; });
    if (requests_.size() != before) after(0, [this] { showRows(); });
}

void RedemptionDialog::tick() {
    // Ids are gathered first and dropped after the loop, since erasing inside it would shift the
    // entries still to be visited.
    std::vector<PartnerId> lapsed;
    ListView& list = ui.list("lv_requests");
    for (std::size_t index = 0; index < requests_.size(); ++index) {
        WantBackEntry& request = requests_[index];
        // A request with 1 second left reaches 0 and lapses in the same tick; one that arrives
        // with 0 is not taken below it and lapses at the first tick.
        if (request.tsleft > 0) --request.tsleft;
        if (request.tsleft <= 0) lapsed.push_back(request.pid);
        // Between a change of requests_ and the deferred rebuild the list may hold a different
        // number of rows, so a row is touched only if it exists.
        if (index < list.rowCount())
            Ui(list.row(index))
                .label("lbl_left")
                .setText(tr("剩余时间：{1}", timeFormatNumber(request.tsleft)));
    }
    for (const PartnerId pid : lapsed) drop(pid);
}

WantedDialog::WantedDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/throne-wanted.json"), game_(game), map_(game) {
    ui.list("lv_wanted").setModel(kit.engine.layouts.load("res/ui/throne-wanted-item.json"));
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpManorWanted"}); });
}

void WantedDialog::onShow(const route::ThroneWanted& args) {
    // The same dialog can be shown again, and without this the bounties would pile up.
    shown_.clear();
    // A puid of 0 stands for no filter. The matching entries are copied, so the rows do not depend
    // on the route's arguments after this call.
    for (const WantedEntry& bounty : args.bounties)
        if (args.puid == 0 || bounty.puid == args.puid) shown_.push_back(bounty);
    ui.list("lv_wanted").setRows(shown_.size(), [this](Node& node, std::size_t index) {
        const Ui row(node);
        const WantedEntry& bounty = shown_[index];
        // One's own bounty is marked in red and has no button to its home.
        const bool mine = bounty.puid == game_.user.uid;
        Ui(row.node("img_head")).image("item").setPicture(getUserHeadImg(bounty.ujob, bounty.sex));
        Label& name = row.label("lbl_name");
        name.setText("Lv." + toText(bounty.ulv) + " " + bounty.uname);
        name.setColor(mine ? color::red : color::white);
        row.label("lbl_power").setText(tr("战力：{1}", bounty.zhanli));
        row.label("lbl_reward").setText(tr("赏金:{1}", bounty.count));
        row.label("lbl_posted").setText(tr("{1} {2} 发布悬赏", bounty.time, bounty.name));
        row.node("btn_position").setVisible(!mine);
        // The home is copied into the handler, so it stays valid whatever becomes of shown_. The
        // dialog closes before the map moves, which leaves the target in view.
        onClick(row.node("btn_position"), [this, home = bounty.manor] {
            close();
            map_.goTo(home);
        });
    });
}

} // namespace ember::territory
