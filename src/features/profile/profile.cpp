/*
 * Shows the player's identity, progress and worn title, and leads on to renaming, titles and
 * signature. What is known locally is drawn first, while the signature and the server level fill
 * in when their replies arrive. The title and signature dialogs replace this one and open it again
 * when they close, which draws the new values; renaming leaves it open and reports back through a
 * callback.
 */
#include "features/profile/profile.h"

#include "contracts/activities.h"
#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "features/profile/signature_editor.h"
#include "features/profile/titles.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

// A worn title with a higher id is shown as no title.
constexpr int lastShownTitle = 12;
constexpr double bonusSize = 18;

Run bonusRun(double factor) {
    // A factor of 1.5 gives "+50%" in green, 0.5 gives "-50%" in red, and 1 gives "+0%" in green.
    // The minus sign comes from the number itself, so only the plus is added.
    const Amount percent = toWhole((factor - 1) * 100);
    return rte((percent >= 0 ? "+" : "") + toText(percent) + "%", bonusSize,
               factor < 1 ? color::red : color::green);
}

} // namespace

Profile::Profile(GameParts& game) : Dialog(game.kit, "res/ui/player-info.json"), game_(game) {
    onClick("btn_vip", [this] { showDialog(route::Vip{}); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpPlayerInfo"}); });
    onClick("btn_titles", [this] { openTitles(); });
    onClick("btn_signature", [this] {
        close();
        showDialog(route::PlayerInfoChangeSig{});
    });
    onClick("btn_rename", [this] {
        // The callback redraws the name and also the button's caption, as a rename uses up the
        // free one. It is tied to this dialog's lifetime.
        showDialog(route::PlayerRename{.currentName = game_.user.uname,
                                       .onRenamed = {lifetime, [this] { showIdentity(); }}});
    });
    ui.node("btn_user_center").setVisible(game.client.platform.needShowUserCenter());
    onClick("btn_user_center", [this] { game_.client.platform.showUserCenter(); });
}

void Profile::onShow(const route::PlayerInfo&) {
    showIdentity();
    showProgress();
    showTitle();
    requestAlert<Signature>({}, [this](const Signature& signature) {
        ui.label("lbl_signature").setText(signature.text.empty() ? tr("还未设置签名") : signature.text);
    });
    requestAlert<ServerLevel>({}, [this](const ServerLevel& server) { showServerLevel(server); });
}

void Profile::showIdentity() {
    const User& user = game_.user;
    kit.loadExternalTexture(ui.image("img_head"), getUserHeadImg(user.ujob, user.usex));
    ui.label("lbl_name").setText(user.uname);
    ui.label("lbl_id").setText(tr("我的ID： {1}", user.uid));
    ui.label("lbl_job").setText(tr("职业： {1}", game_.tables.getJobName(user.ujob)));
    ui.button("btn_rename").setTitle(user.rename ? tr("免费改名") : tr("改名"));
}

void Profile::showProgress() {
    const User& user = game_.user;
    const bool isAtTop = user.ulv >= ConfigData::maxLv;
    // Experience is a running total, so the level's lower bound is subtracted from both figures.
    // With 1500 gained in all and bounds of 1000 and 3000, the label reads 500/2000 and the bar
    // stands at 25.
    const Amount gained = user.uexp - user.ulvExpMin, needed = user.ulvExpMax - user.ulvExpMin;
    ui.label("lbl_exp").setText(isAtTop ? tr("经验：已满级") : tr("经验：{1}/{2}", gained, needed));
    // A level whose bounds leave nothing to gain fills the bar, which also keeps the division away
    // from zero.
    ui.progress("bar_exp").setPercent(
        isAtTop || needed <= 0 ? 100 : 100 * static_cast<double>(gained) / static_cast<double>(needed));
    ui.label("lbl_level").setText(tr("等级： {1} 级", user.ulv));
    ui.label("lbl_vip").setText(tr("VIP等级： VIP{1}", user.vip));
    ui.label("lbl_vip_figure").setText("V" + toText(user.vip));
    ui.label("lbl_reputation").setText(tr("声望： {1} ", game_.items.getItemCount(item::reputation)));
}

void Profile::showTitle() {
    const int worn = game_.user.uCheng;
    const Value* title = worn <= lastShownTitle ? game_.tables.cfgChenghao.find(worn) : nullptr;
    Label& label = ui.label("lbl_worn_title");
    label.setText(title ? (*title)["name"].text() : tr("无"));
    // Set in both cases, as the label would otherwise keep the color of a title worn earlier.
    label.setColor(title ? titleLook((*title)["type"].integer()).color : Color{250, 200, 3});
}

void Profile::showServerLevel(const ServerLevel& server) {
    // The bracket opened here is closed after the optional part. Factors 1.5 and 2 give
    // "(经验+50%,装备掉率+100%)"; a drop factor of 1 or less is left out.
    Runs bonus{rte(tr("(经验"), bonusSize, color::tlGrey), bonusRun(server.experienceFactor)};
    if (server.dropFactor > 1) {
        bonus.push_back(rte(tr(",装备掉率"), bonusSize, color::tlGrey));
        bonus.push_back(bonusRun(server.dropFactor));
    }
    bonus.push_back(rte(")", bonusSize, color::tlGrey));
    ui.rich("rich_bonus").setRuns(bonus);
    ui.label("lbl_server_level").setText(tr("服务器等级:{1}", server.level));
}

void Profile::openTitles() {
    // The profile stays open until the titles have arrived, so a refused request leaves the player
    // where they were.
    requestAlert<profile::OwnedTitles>({}, [this](const profile::OwnedTitles& owned) {
        close();
        showDialog(route::ChengHaoManage{owned.titles});
    });
}

} // namespace ember
