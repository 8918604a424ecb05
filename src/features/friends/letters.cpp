#include "features/friends/letters.h"

#include "contracts/game_parts.h"
#include "features/friends/records.h"

namespace ember {

FriendKey::FriendKey(GameParts& game) : Dialog(game.kit, "res/ui/cdkey.json") {
    ui.node("btn_paste").setVisible(false);
    ui.label("lbl_title").setText(tr("好友招募码"));
    ui.button("btn_ok").setTitle(tr("确定"));
    onClick("btn_ok", [this] { confirm(); });
}

void FriendKey::onShow(const route::FriendKey&) {
    ui.edit("edit_code").setText("");
}

void FriendKey::confirm() {
    const std::string code = ui.edit("edit_code").text();
    if (code.empty()) return toast(tr("请输入正确的好友邀请码"));
    requestAlert<friends::RecruitCode>({code}, [this](const auto&) {
        toast(tr("输入招募码成功"));
        close();
    });
}

FriendMail::FriendMail(GameParts& game) : Dialog(game.kit, "res/ui/friend-mail.json") {
    auto& field = ui.edit("edit_letter");
    field.onChange([this] { ui.node("lbl_hint").setVisible(true); });
    field.onEditEnd([this] { ui.node("lbl_hint").setVisible(false); });
    onClick("btn_send", [this] { send(); });
}

void FriendMail::onShow(const route::FriendMail& args) {
    receiver_ = args.uid;
    ui.label("lbl_to").setText(tr("发送给{1}的邮件", args.uname));
    ui.edit("edit_letter").setText("");
    ui.node("lbl_hint").setVisible(false);
}

void FriendMail::send() {
    const std::string text = ui.edit("edit_letter").text();
    if (text.size() > longestBytes) return toast(tr("您输入的字太长了"));
    requestAlert<friends::Letter>({receiver_, text}, [this](const auto&) {
        toast(tr("发送成功"));
        close();
    });
}

} // namespace ember
