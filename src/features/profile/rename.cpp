/*
 * Renames the hero or a partner, as the route arguments decide. Both paths share the check of the
 * name and the ending; the hero's path adds a price check and a question in between. Local names
 * change only after the server has agreed.
 */
#include "features/profile/rename.h"

#include "contracts/game_parts.h"
#include "engine/base/utf8.h"
#include "features/profile/commands.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/partners.h"
#include "model/user.h"

namespace ember {
namespace {

// The texts for the terms and the question spell out the same price and have to change with it.
constexpr Amount renamePrice = 100;

// Returns the first objection, or nothing when the name may be sent.
std::optional<std::string> objectionTo(const std::string& name, const Kit& kit) {
    const std::size_t longest = kit.session.languageType == "en_us" ? 12 : 6;
    if (name.find_first_of("&%") != std::string::npos) return kit.tr("存在的非法字符");
    // The limit counts decoded characters, not bytes: six Chinese characters pass although they
    // take 18 bytes, and a seventh is refused unless the language is English, where 12 are
    // allowed.
    if (utf8::decode(name).size() > longest) return kit.tr("昵称不能超过{1}个字", longest);
    if (name.empty()) return kit.tr("昵称不能为空");
    return {};
}

} // namespace

Rename::Rename(GameParts& game) : Dialog(game.kit, "res/ui/player_rename.json"), game_(game) {
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_ok", [this] { submit(); });
}

void Rename::onShow(const route::PlayerRename& args) {
    args_ = args;
    const bool isHero = args.partner == hero;
    const char* heroTerms = game_.user.rename ? "首次改名免费" : "改名需要花费100钻石,冷却时间7天";
    ui.label("lbl_title").setText(tr(isHero ? "人物改名" : "佣兵改名"));
    ui.label("lbl_terms").setText(tr(isHero ? heroTerms : "佣兵改名免费"));
    ui.edit("edit_name").setText(args.currentName);
}

void Rename::submit() {
    const std::string name = ui.edit("edit_name").text();
    if (const auto objection = objectionTo(name, kit)) return toast(*objection);
    args_.partner == hero ? confirmHero(name) : renamePartner(name);
}

void Rename::confirmHero(const std::string& name) {
    const bool isFree = game_.user.rename;
    // This spares the player a question that cannot succeed. The free rename skips it, so it works
    // with no diamonds at all.
    if (!isFree && game_.user.ug < renamePrice) return toast(tr("钻石不足"));
    alertYesNo({.title = tr("修改昵称"),
                .message = tr(isFree ? "确定修改你昵称为{1}" : "确定消耗100钻石，修改你昵称为{1}", name),
                .onYes = [this, name] { renameHero(name); }});
}

void Rename::renameHero(const std::string& name) {
    // The callback is copied into the handler, so the reply reaches the opener that asked even if
    // args_ has been replaced meanwhile.
    requestAlert<profile::Rename>({name}, [this, name, onRenamed = args_.onRenamed](const auto&) {
        game_.user.uname = name;
        // Clearing the flag makes the next rename a paid one in this dialog and in the profile's
        // caption. The price is not subtracted here.
        game_.user.rename = false;
        game_.ledger.loadUinfo();
        finish(onRenamed);
    });
}

void Rename::renamePartner(const std::string& name) {
    requestAlert<profile::RenamePartner>({args_.partner, name}, [this, name, args = args_](const auto&) {
        // Looked up only now, because a reload during the request replaces the records. A partner
        // no longer on the roster is passed over, and the rename still counts as done.
        if (const Partner partner = game_.roster.find(args.partner)) partner->name = name;
        finish(args.onRenamed);
    });
}

void Rename::finish(const Callback& onRenamed) {
    toast(tr("改名成功"));
    close();
    if (onRenamed) onRenamed();
}

} // namespace ember
