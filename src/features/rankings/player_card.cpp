/*
 * Shows another player's card and carries out what its buttons offer. onShow keeps the uid, mode
 * and attack handler, derives actions_ from the posts, and then titles the buttons and fills the
 * card. actions_ drives both the titles and what firstButton and secondButton do, so the two
 * always agree. Guild actions go through act, which reloads the guild and ends in backToMembers;
 * closing a card of mode "club" ends there too. The figure is a Role owned by the card and turned
 * by a timer.
 */
#include "features/rankings/player_card.h"

#include "battle/role_pictures.h"
#include "contracts/chat.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "features/rankings/commands.h"
#include "kit/gear.h"
#include "kit/runs.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/guild.h"
#include "model/guild_commands.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {

using rankings::CardActions;

namespace {

constexpr double figureScale = 0.6, portraitScale = 0.6;
/// A winged mount flies; its feet stand this much lower than those of other riders, so that it stays inside.
constexpr double wingedDrop = 36;
constexpr double turnSeconds = 5;

battle::RoleData figureOf(const PlayerDetail& detail) {
    const PlayerInfo& who = detail.uinfo;
    // Jobs 1 to 3 with sex 1 or 2 get a hero's picture index. Anything else gets 0, and showFigure
    // leaves it to hasPicture whether a figure is drawn.
    const bool isHero = who.ujob >= 1 && who.ujob <= 3 && (who.sex == 1 || who.sex == 2);
    return {.name = who.uname,
            .job = who.ujob,
            .sex = who.sex,
            .lv = who.ulv,
            .picIndex = isHero ? battle::getHeroAniIndex(who.ujob, who.sex) : 0,
            .horse = detail.uequip.horse};
}

} // namespace

PlayerCard::PlayerCard(GameParts& game) : Dialog(game.kit, "res/ui/pvp-detail.json"), game_(game) {
    // The handlers are bound once and read uid_, uequips_ and actions_ at the click, so onShow can
    // refill the card without binding them anew.
    for (const int slot : allSlots) onClick("equip_" + toText(slot), [this, slot] { openPiece(slot); });
    onClick("btn_friend",
            [this] { requestAlert<AskFriend>({uid_}, [this](const auto&) { toast(tr("申请好友成功")); }); });
    onClick("btn_ignore", [this] { firstButton(); });
    onClick("btn_give", [this] { secondButton(); });
}

void PlayerCard::onShow(const route::PvpDetail& args) {
    uid_ = args.uid;
    mode_ = args.mode;
    onAttack_ = args.onAttack;
    const Post member = args.member ? args.member->post : Post::Member;
    // titleButtons reads actions_, mode_ and uid_, so all three must be set before it runs.
    actions_ = rankings::actionsOf(mode_, member, ownPost());
    titleButtons();
    fill(args.detail);
}

void PlayerCard::titleButtons() {
    Button& first = ui.button("btn_ignore");
    Button& second = ui.button("btn_give");
    // The chat title stands for Ignore, whose case sets no title of its own; the other cases write
    // theirs over it.
    first.setTitle(tr("屏蔽聊天"));
    second.setVisible(false);
    switch (actions_) {
    case CardActions::Ignore:
        first.setVisible(mode_ == "chat" && !game_.services.get<ChatService>().isIgnored(uid_));
        break;
    case CardActions::Close: first.setTitle(tr("关闭")); break;
    case CardActions::KickOrAppoint:
        first.setTitle(tr("踢出公会"));
        second.setTitle(tr("任命副会长"));
        break;
    case CardActions::DemoteOrTransfer:
        first.setTitle(tr("解除副会长"));
        second.setTitle(tr("转让公会"));
        break;
    case CardActions::Attack: first.setTitle(tr("攻击")); break;
    }
    // An Ignore showing outside chat, or ignore() itself, hides the first button, so the other
    // actions bring it back here.
    if (actions_ != CardActions::Ignore) first.setVisible(true);
    second.setVisible(actions_ == CardActions::KickOrAppoint || actions_ == CardActions::DemoteOrTransfer);
}

void PlayerCard::fill(const PlayerDetail& detail) {
    shown_ = detail;
    uequips_ = rankings::bySlot(detail.equips);
    const PlayerInfo& who = detail.uinfo;
    Image& portrait = ui.image("img_job");
    const std::string picture = getUserImg(who.ujob, who.sex);
    // With no picture for this job and sex the image is hidden, so a portrait set earlier does not
    // show for this player.
    portrait.setVisible(!picture.empty());
    if (!picture.empty()) portrait.setPicture(picture);
    portrait.setScale(portraitScale);
    showSlots();
    showFigure();
    showAttributes(ui.in("pnl_attributes"), rankings::cardAttributes(game_.tables, detail));
    ui.label("lbl_power").setText(tr("战力：") + toText(who.zhanli));
    ui.label("lbl_title").setText("Lv." + toText(who.ulv) + " " + who.uname);
    ui.label("lbl_club").setText(who.cname);
    showTitle();
}

void PlayerCard::showSlots() {
    for (const int slot : allSlots) {
        Panel& widget = ui.panel("equip_" + toText(slot));
        const Equip& piece = uequips_.at(static_cast<std::size_t>(slot));
        piece ? game_.slots.setEquipImg(widget, piece) : Slots::setSilhouette(widget, slot);
    }
}

void PlayerCard::showFigure() {
    // The timer goes first, because its callback uses role_ without a test and would otherwise run
    // on a figure already reset. This also holds when the method returns early without a new
    // figure.
    turns_.cancel();
    if (role_) role_->removeFromScene();
    role_.reset();
    const battle::RoleData look = figureOf(shown_);
    if (!battle::hasPicture(look.picIndex)) return; // no hero: the card shows without a figure
    role_ = std::make_unique<battle::Role>(kit.stage, battle::Side::Player, look);
    role_->addToScene(ui.node("pnl_backS"));
    role_->setPosition({0, battle::hasWings(look.horse) ? -wingedDrop : 0});
    role_->setFigureScale(figureScale);
    role_->showIdleAnimation();
    // The figure starts out idle, so the first tick after 5 seconds turns to the attack and the
    // next one, at 10 seconds, back to idle.
    attacking_ = false;
    turns_ = every(turnSeconds, [this] {
        attacking_ = !attacking_;
        attacking_ ? role_->showAttackAnimation() : role_->showIdleAnimation();
    });
}

void PlayerCard::showTitle() {
    const int worn = shown_.uinfo.nowchid;
    // The range is tested before the lookup: a nowchid of 0 or of 10 gives no title, and the
    // title's node is hidden.
    const Value* title =
        worn >= 1 && worn <= rankings::lastShownTitle ? game_.tables.cfgChenghao.lookup(worn) : nullptr;
    ui.node("img_chenghao").setVisible(title != nullptr);
    if (!title) return;
    const TitleLook look = titleLook((*title)["type"].integer());
    Label& name = ui.label("lbl_chenghao");
    name.setText((*title)["name"].text());
    name.setColor(look.color);
    Image& frame = ui.image("img_title_frame");
    frame.setVisible(!look.frame.empty());
    if (!look.frame.empty()) frame.setPicture(look.frame);
}

void PlayerCard::openPiece(int slot) {
    const Equip& piece = uequips_.at(static_cast<std::size_t>(slot));
    if (!piece) return;
    std::vector<Equip> worn;
    // Empty slots are skipped; the piece that was clicked is itself among those passed on as
    // others.
    for (const Equip& each : uequips_)
        if (each) worn.push_back(each);
    showSubDialog(route::EquipDetail{.piece = piece, .others = worn});
}

// The buttons

void PlayerCard::firstButton() {
    switch (actions_) {
    case CardActions::Ignore: return ignore();
    case CardActions::Close: return close();
    case CardActions::KickOrAppoint: return kick();
    case CardActions::DemoteOrTransfer: return demote();
    case CardActions::Attack: {
        // The card closes first, and the attack must not end with it.
        const Owned<void()> attack = onAttack_;
        Dialog::close();
        return attack();
    }
    }
}

void PlayerCard::secondButton() {
    // For the remaining actions nothing happens here, and titleButtons keeps the second button
    // hidden for them.
    if (actions_ == CardActions::KickOrAppoint) return appoint();
    if (actions_ == CardActions::DemoteOrTransfer) return transfer();
}

void PlayerCard::ignore() {
    if (shown_.uinfo.uid == 0) return;
    game_.services.get<ChatService>().addToIgnoreList(uid_);
    toast(tr("屏蔽成功!本次登录将屏蔽该玩家的发言"));
    ui.node("btn_ignore").setVisible(false);
}

void PlayerCard::kick() {
    // The post is read again at the click, as it may have changed since actions_ was worked out on
    // opening.
    if (!manages(ownPost())) return toast(tr("只有会长和副会长可以进行此操作"));
    alertYesNo({.title = tr("踢出会员"),
                .message = rte(tr("确定要将此人踢出公会吗?"), 25, color::white),
                .onYes = [this] { act<KickMember>(tr("踢出会员成功!")); }});
}

void PlayerCard::demote() {
    if (ownPost() != Post::Leader) return toast(tr("只有会长可以进行此操作"));
    act<DemoteDeputy>(tr("解除副会长成功!"));
}

void PlayerCard::appoint() {
    // clubActionsOf offers KickOrAppoint to vice leaders as well, but only a leader may appoint,
    // so a vice leader gets as far as this toast.
    if (ownPost() != Post::Leader) return toast(tr("只有会长可以进行此操作"));
    act<AppointDeputy>(tr("任命副会长成功!"));
}

void PlayerCard::transfer() {
    if (ownPost() != Post::Leader) return toast(tr("只有会长可以进行此操作"));
    alertYesNo({.title = tr("转让公会"),
                .message = rte(tr("确定要将公会转让给此人吗?"), 25, color::white),
                .onYes = [this] { act<HandOverLead>(tr("转让公会成功")); }});
}

template <class Action>
void PlayerCard::act(std::string done) {
    requestAlert<Action>({uid_, guildId()}, [this, done = std::move(done)](const Action&) {
        toast(done);
        // Having handed over the lead, the player is a vice leader from now on. This sets
        // user.postid alone; ownPost reads guild.myclub, which this line leaves as it was.
        if constexpr (std::is_same_v<Action, HandOverLead>)
            game_.user.postid = static_cast<int>(Post::ViceLeader);
        // The member list is asked for only from the reload's callback, so the guild's own data is
        // renewed before the card gives way to it.
        game_.services.get<GuildService>().reloadInfo({lifetime, [this] { backToMembers(); }});
    });
}

void PlayerCard::close() {
    // In a guild member's card this does not close at once: the card stays until the member list
    // has arrived.
    if (mode_ == "club") return backToMembers();
    Dialog::close();
}

void PlayerCard::backToMembers() {
    requestAlert<ClubMembers>({guildId()}, [this](const ClubMembers& list) {
        // Dialog::close is named outright, because the card's own close() would come back here in
        // "club" mode and ask for the list again.
        Dialog::close();
        showDialog(route::ClubMemberView{list.members, 1});
    });
}

Post PlayerCard::ownPost() const {
    // A player without a guild counts as a plain member, so demote, appoint and transfer turn them
    // down.
    return game_.guild.myclub ? game_.guild.myclub->post : Post::Member;
}

Amount PlayerCard::guildId() const {
    return game_.guild.myclub ? game_.guild.myclub->cid : 0;
}

} // namespace ember
