#include "features/friends/friend_dialog.h"

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "features/friends/hub.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/fixed_tables.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr std::size_t longestLine = 50;
constexpr double sendPause = 2;
constexpr double listPause = 5;
constexpr Color selectedName{226, 202, 255}, capColor{139, 0, 0};

Color nameColor(const FriendEntry& entry, bool selected) {
    if (selected) return selectedName;
    return entry.tsleft < FriendEntry::onlineBelow ? color::green : color::white;
}

} // namespace

FriendDialog::FriendDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/friend.json"),
      game_(game),
      book_(friendsHub(game).book),
      chat_(ui.scroll("scroll_chat")) {
    auto& layouts = kit.engine.layouts;
    ui.list("list_friends").setModel(layouts.load("res/ui/friend-item.json"));
    ui.list("list_reqs").setModel(layouts.load("res/ui/friend-req-item.json"));
    ui.list("list_found").setModel(layouts.load("res/ui/friend-req-item.json"));
    onClick("btn_list", [this] { friendTab(); });
    onClick("btn_req", [this] { requestTab(); });
    onClick("btn_find", [this] { showPanels(2); });
    onClick("btn_search", [this] { search(); });
    onClick("btn_send", [this] { sendLine(); });
    onClick("btn_delete", [this] { askDelete(); });
    onClick("btn_info", [this] { openCard(); });
    onClick("btn_title", [this] { toast(tr("成就系统暂未开启")); });
    onClick("btn_close", [this] { close(); });
    book_.type = 0;
    book_.ts = book_.reqts = 0;
    book_.requests.clear();
    book_.needRefresh = true;
}

void FriendDialog::onShow(const route::Friend& args) {
    book_.beginRefresh = true;
    auto& home = game_.services.get<HomeService>();
    ui.node("img_new_req").setVisible(home.isNewFriend());
    home.showFriendMark(false);
    if (args.friends) showList(*args.friends);
    if (book_.type == 0) return switchToFriends();
    switchToRequests();
}

void FriendDialog::close() {
    game_.services.get<HomeService>().showFriendMark(false);
    Dialog::close();
}

void FriendDialog::showList(const FriendList& list) {
    showPanels(0);
    book_.type = 0;
    book_.setFriends(list.friends);
    const auto count = book_.friends().size();
    auto& label = ui.label("lbl_count");
    if (std::cmp_less(count, list.most)) {
        label.setText(tr("好友数：{1}/{2}", count, list.most));
        label.setColor(color::gold);
    } else {
        label.setText(tr("好友数：{1}/{2}(到达好友上限)", count, list.most));
        label.setColor(capColor);
    }
    book_.needRefresh = true;
    rebuildFriends();
}

void FriendDialog::getFriendList() {
    requestAlert<FriendList>({}, [this](const FriendList& list) { showList(list); });
}

void FriendDialog::showPanels(int tab) {
    ui.node("pnl_friends").setVisible(tab == 0);
    ui.node("pnl_reqs").setVisible(tab == 1);
    ui.node("pnl_find").setVisible(tab == 2);
    ui.button("btn_list").setSelected(tab == 0);
    ui.button("btn_req").setSelected(tab == 1);
    ui.button("btn_find").setSelected(tab == 2);
}

void FriendDialog::friendTab() {
    showPanels(0);
    if (book_.type == 1) book_.needRefresh = true;
    book_.type = 0;
    switchToFriends();
}

void FriendDialog::requestTab() {
    showPanels(1);
    if (book_.type == 0) book_.needRefresh = true;
    book_.type = 1;
    game_.services.get<HomeService>().clearNewFriend();
    ui.node("img_new_req").setVisible(false);
    switchToRequests();
}

void FriendDialog::switchToFriends() {
    showPanels(0);
    if (book_.ts > now() && !book_.sign) return rebuildFriends();
    book_.ts = now() + listPause;
    book_.sign = false;
    getFriendList();
}

void FriendDialog::switchToRequests() {
    showPanels(1);
    if (book_.reqts > now()) return rebuildRequests();
    book_.reqts = now() + listPause;
    requestAlert<friends::FriendRequests>({}, [this](const friends::FriendRequests& read) {
        book_.type = 1;
        book_.requests = read.requests;
        book_.needRefresh = true;
        rebuildRequests();
    });
}

void FriendDialog::rebuildFriends() {
    if (!book_.needRefresh) return;
    book_.needRefresh = false;
    book_.keepSelectionValid();
    auto& list = ui.list("list_friends");
    list.setRows(book_.friends().size(),
                 [this](Node& row, std::size_t index) { fillFriendRow(row, book_.friends()[index]); });
    showChatOf(book_.selected());
    list.scrollToTop();
}

void FriendDialog::fillFriendRow(const Ui& row, const FriendEntry& entry) {
    const bool selected = entry.uid == book_.selected();
    auto& button = row.button("btn_row");
    button.setSelected(selected);
    row.label("lbl_name").setText(entry.uname);
    row.label("lbl_name").setColor(nameColor(entry, selected));
    row.node("img_new").setVisible(!selected && (entry.isNew || book_.hasNewLine(entry.uid)));
    onClick(button, [this, uid = entry.uid, row = weakOf(row.root())] {
        if (auto shown = row.lock()) Ui(*shown).node("img_new").setVisible(false);
        selectRow(uid);
    });
}

void FriendDialog::selectRow(Amount uid) {
    if (uid == book_.selected()) return;
    book_.select(uid);
    const auto& friends = book_.friends();
    ui.list("list_friends").setRows(friends.size(), [this, &friends](Node& row, std::size_t index) {
        fillFriendRow(row, friends[index]);
    });
    showChatOf(uid);
}

void FriendDialog::showChatOf(Amount uid) {
    chat_.clear();
    for (const ChatLine& line : book_.linesOf(uid))
        chat_.append(friends::privateLineRuns(tr, line, game_.user.uid, now()));
}

void FriendDialog::showOwnLine(Amount friendUid) {
    // The echo is filed under its friend; the view shows only the friend selected now.
    if (friendUid != book_.selected() || book_.linesOf(friendUid).empty()) return;
    chat_.append(friends::privateLineRuns(tr, book_.linesOf(friendUid).back(), game_.user.uid, now()));
}

void FriendDialog::lineFromFriend() {
    if (book_.beginRefresh) rebuildFriends();
}

void FriendDialog::rebuildRequests() {
    if (!book_.needRefresh) return;
    book_.needRefresh = false;
    ui.list("list_reqs").setRows(book_.requests.size(), [this](Node& row, std::size_t index) {
        fillRequestRow(row, book_.requests[index]);
    });
}

void FriendDialog::fillPlayerRow(const Ui& row, const friends::PlayerEntry& player) {
    row.image("img_head").setPicture(getUserHeadImg(player.ujob, player.sex));
    row.label("lbl_name").setText(player.uname);
    row.label("lbl_level").setText(tr("Lv.{1}", player.ulv));
    row.label("lbl_power").setText(tr("战力.{1}", player.zhanli));
    row.node("lbl_country").setVisible(!player.cid.empty());
    if (!player.cid.empty())
        row.label("lbl_country").setText("[" + std::string(countryName(Value(player.cid).integer())) + "]");
    row.node("lbl_club").setVisible(!player.cname.empty());
    row.label("lbl_club").setText(tr("公会：{1}", player.cname));
    row.node("lbl_state").setVisible(false);
}

void FriendDialog::fillRequestRow(const Ui& row, const friends::PlayerEntry& player) {
    fillPlayerRow(row, player);
    row.label("lbl_time").setText(tr("时间{1}", timeFormatMin(tr, now() - player.pvetime)));
    row.node("btn_add").setVisible(false);
    const auto answered = [row = weakOf(row.root())](const std::string& state) {
        auto shown = row.lock();
        if (!shown) return;
        const Ui view(*shown);
        view.node("btn_accept").setVisible(false);
        view.node("btn_refuse").setVisible(false);
        view.label("lbl_state").setText(state);
        view.node("lbl_state").setVisible(true);
    };
    onClick(row.node("btn_accept"), [this, answered, uid = player.uid] {
        requestAlert<friends::AcceptFriend>({uid}, [this, answered](const auto&) {
            toast(tr("接受成功"));
            answered(tr("已接受"));
            book_.sign = true;
        });
    });
    onClick(row.node("btn_refuse"), [this, answered, uid = player.uid] {
        requestAlert<friends::RefuseFriend>({uid}, [this, answered](const auto&) {
            toast(tr("拒绝成功"));
            answered(tr("已拒绝"));
        });
    });
}

void FriendDialog::search() {
    const std::string text = ui.edit("edit_find").text();
    if (text.empty()) return toast(tr("名字或者ID不能为空！ "));
    auto [command, argument] = friends::searchCommand(text);
    requestAs<friends::FoundPlayer>(std::string(command), {argument},
                                    [this](const friends::FoundPlayer& found) { showFound(found.player); },
                                    {Loading::AtOnce});
}

void FriendDialog::showFound(const friends::PlayerEntry& player) {
    ui.list("list_found").setRows(1, [this, player](Node& shown, std::size_t) {
        const Ui row(shown);
        fillPlayerRow(row, player);
        row.node("lbl_time").setVisible(false);
        row.node("btn_accept").setVisible(false);
        row.node("btn_refuse").setVisible(false);
        onClick(row.node("btn_add"), [this, uid = player.uid, row = weakOf(shown)] {
            requestAlert<AskFriend>({uid}, [this, row](const auto&) {
                if (auto found = row.lock()) {
                    Ui(*found).node("btn_add").setVisible(false);
                    Ui(*found).label("lbl_state").setText(tr("已申请"));
                    Ui(*found).node("lbl_state").setVisible(true);
                }
                toast(tr("申请好友成功"));
            });
        });
    });
}

void FriendDialog::sendLine() {
    auto& chat = game_.services.get<ChatService>();
    auto& box = ui.edit("edit_chat");
    const std::string text = box.text();
    if (book_.selected() == 0) return toast(tr("请先选择聊天好友"));
    if (!chat.connected()) return toast(tr("聊天未开启，请在聊天设置内进行开启"));
    if (text.empty()) return toast(tr("聊天消息不能为空！ "));
    if (friends::characterCount(text) > longestLine) return toast(tr("发言字数超过50字"));
    if (now() - book_.chatFriendsTime < sendPause) return toast(tr("发言过快，请隔2秒再发送"));
    chat.checkMyServer();
    chat.sendPrivate({.touid = book_.selected(), .myUid = game_.user.uid, .text = text});
    book_.chatFriendsTime = now();
    box.setText("");
}

void FriendDialog::askDelete() {
    const FriendEntry* chosen = book_.findFriend(book_.selected());
    if (!chosen) return toast(tr("请先选择好友"));
    alertYesNo({.title = tr("删除好友"),
                .message = Runs{rte(tr("确定要与"), 25, color::white), rte(chosen->uname, 30, color::green),
                                rte(tr("解除好友关系吗"), 25, color::white)},
                .onYes = [this] { deleteSelected(); }});
}

void FriendDialog::deleteSelected() {
    requestAlert<friends::DeleteFriend>({book_.selected()}, [this, uid = book_.selected()](const auto&) {
        toast(tr("解除好友成功!"));
        book_.forget(uid);
        book_.select(0);
        chat_.clear();
        getFriendList();
    });
}

void FriendDialog::openCard() {
    const Amount uid = book_.selected();
    if (uid == 0) return toast(tr("请选择好友"));
    game_.services.get<ChallengeService>().showPlayerCard(uid, "");
}

double FriendDialog::now() const {
    return kit.engine.clock.getSystemTime();
}

} // namespace ember
