/*
 * Draws the mount page of the character screen and sends its requests: fetching the mount, reading
 * the combat power and getting on or off. Replies are written to the user's record first, and
 * drawing then reads from that record, so a refused request simply redraws what was known before.
 * Selecting, revealing and rebuilding pages is left to the host, which the tab calls after its own
 * widgets are up to date.
 */
#include "features/equipment/mount_tab.h"

#include "features/equipment/commands.h"

#include "battle/role_pictures.h"
#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "features/equipment/attributes.h"
#include "kit/gear.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int mountActivity = 1003;
constexpr double figureScale = 0.6;

} // namespace

std::string mountPicture(int grade) {
    return "res/riding/0" + toText(grade) + ".png";
}

MountTab::MountTab(GameParts& game, TabHost& host, Ui panel)
    : Component(game.kit), game_(game), host_(host), ui_(std::move(panel)) {
    onClick(ui_.node("btn_upgrade"), [this] { openAdvance(); });
    onClick(ui_.node("btn_ride"), [this] {
        rideOrDismount();
        // The guide moves on to the upgrade button only if followPointer reports true for the
        // riding pointer.
        if (host_.followPointer("riding")) host_.pointers().set("Advance");
    });
}

void MountTab::open(bool guiding) {
    host_.select(TabHost::Page::Mount);
    ui_.node("img_horse_activity").setVisible(game_.user.showActNum.contains(mountActivity));
    if (guiding) host_.pointers().set("riding");
    // The page is already selected by now, so a player who fails the gate stays on it, but nothing
    // is fetched or revealed.
    if (!game_.passes(gate::horse)) return;
    requestAlert<equipment::Mount>(
        {},
        [this](const equipment::Mount& mount) {
            store(mount);
            host_.reveal(TabHost::Page::Mount);
            refreshView();
        },
        [this](const Reply&) {
            // A refusal still reveals the page, with the mount as last stored.
            host_.reveal(TabHost::Page::Mount);
            refreshView();
        });
}

// Unlike open, this neither selects nor reveals the page, so it can run while another tab is in
// front.
void MountTab::load() {
    request<equipment::Mount>({},
                              [this](const equipment::Mount& mount) {
                                  store(mount);
                                  refreshView();
                              },
                              {.onRefused = [this](const Reply&) { refreshView(); }});
}

void MountTab::store(const equipment::Mount& mount) {
    game_.user.userHorse = mount.horse;
    game_.user.onHorse = mount.onHorse;
}

void MountTab::refreshView() {
    drawMount();
    host_.rebuild();
}

// The mount and its attributes are redrawn at once, while the rebuild waits for the power. A
// refusal rebuilds too, with the old power.
void MountTab::refreshWithPower() {
    drawMount();
    showSummary();
    request<equipment::Power>({},
                              [this](const equipment::Power& power) {
                                  game_.user.zhanli = power.power;
                                  host_.rebuild();
                              },
                              {.onRefused = [this](const Reply&) { host_.rebuild(); }});
}

const Value* MountTab::mountRow() const {
    // Before the first fetch there is no record, so the key of a default one is looked up. The
    // result may be null, and callers check for it.
    return game_.tables.cfgHorse.find(game_.user.userHorse.value_or(HorseRecord()).key());
}

void MountTab::drawMount() {
    const bool isRiding = game_.user.onHorse != 0;
    ui_.button("btn_ride").setTitle(isRiding ? tr("下马") : tr("上马"));
    ui_.label("lbl_riding").setText(isRiding ? tr("骑乘中") : tr("步行中"));
    const Value* row = mountRow();
    // The button and the riding label are set above this check, so they are right even when the
    // mount has no row.
    if (!row) return;
    ui_.image("img_horse").setPicture(mountPicture((*row)["hlv"].integer()));
    ui_.label("lbl_horse_name").setText((*row)["hname"].text());
    ui_.label("lbl_horse_grade").setText(tr("{1}阶", (*row)["hlv"]));
}

void MountTab::showSummary() {
    showAttributes(ui_, mountAttributes(game_.party));
}

void MountTab::showFigure() {
    const auto look = battle::RoleData::heroOf(game_.user);
    if (!battle::hasPicture(look.picIndex)) return figure_.reset(); // no hero yet, or a job without a figure
    // The figure is kept while both picture and horse are unchanged; otherwise emplace destroys
    // the old one before building its successor.
    if (figure_ && figure_->data().picIndex == look.picIndex && figure_->data().horse == look.horse) return;
    figure_.emplace(kit.stage, battle::Side::Player, look);
    figure_->addToScene(ui_.node("pnl_role"));
    figure_->setFigureScale(figureScale);
    figure_->showIdleAnimation();
}

void MountTab::openAdvance() {
    // "horseUp" is the same badge, so it goes too.
    host_.followPointer("Advance");
    // The pointer is followed before this check, so it counts as followed even when the player
    // only gets the refusal.
    if (!mountRow()) return toast(tr(gate::horse.refusal, gate::horse.value));
    showDialog(route::PetUpgrade{});
}

void MountTab::rideOrDismount() {
    // Decided once and captured, so the request, the stored state and the toast agree even if
    // onHorse changes before the reply.
    const bool mounts = game_.user.onHorse == 0;
    requestAlert<equipment::Riding>({mounts ? 1 : 0}, [this, mounts](const equipment::Riding& riding) {
        // Dismounting stores 0 whatever onHorse the reply holds.
        game_.user.onHorse = mounts ? riding.onHorse : 0;
        // The power arrives with this reply, so a plain refreshView is enough and refreshWithPower
        // is not needed.
        game_.user.zhanli = riding.power;
        toast(mounts ? tr("已上马,下场战斗生效") : tr("已下马,下场战斗生效"));
        game_.services.get<CampaignService>().refreshtask();
        refreshView();
    });
}

} // namespace ember
