/*
 * Leads the player from the loading screen to the home screen as a chain: build the screens, fetch
 * the player, fetch the march lines, show the home screen, then drop the loading screen. A step
 * starts the next one from a scheduled call or from a reply, so a reply that fails to come halts
 * the chain. Both the last step and a failure set ended_, after which errors are no longer handled
 * here.
 */
#include "features/shell/entry.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/chat.h"
#include "contracts/equipment.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/home.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "contracts/territory.h"
#include "contracts/tutorials.h"
#include "kit/kit.h"
#include "kit/z_order.h"
#include "model/commands.h"
#include "model/user.h"

namespace ember {
namespace {

// Follows a newly reported status, so that the next step starts from the scheduler and not inside
// the current call.
constexpr double nextFrame = 0;
constexpr double lateStepDelay = 0.5;

constexpr std::string_view permanentScreens[] = {route::BagUI::name,      route::EquipUI::name,
                                                 route::BattleUI::name,   route::ClubUI::name,
                                                 route::ClubMember::name, route::MainUI::name};

} // namespace

Entry::Entry(GameParts& game, Guides& guides, Suits& suits)
    : Component(game.kit), game_(game), guides_(guides), suits_(suits), loading_(game.kit) {
    kit.stage.scene().attach(share(loading_->root()), zorder::loading);
    report(tr("正在初始化UI..."), 0);
    after(nextFrame, [this] { buildScreens(); });
    // A step that throws, on data that no screen can show, would leave the loading screen standing for good.
    kit.engine.dispatcher.failed.connect(lifetime, [this](const Error&) {
        // One error is enough: with ended_ set, a second one raises no second alert, and errors
        // after a finished entry do not send the player back to the login.
        if (!ended_) fail();
    });
}

void Entry::fail() {
    ended_ = true;
    kit.scheduler.unscheduleAllGlobal();
    alertOk(tr("错误提示"), tr("进入游戏失败，请重新登录"),
            [this] { game_.services.get<ShellService>().doExitGame(); });
}

void Entry::report(const std::string& status, double percent) {
    loading_->setStatus(status);
    loading_->setPercent(percent);
}

void Entry::buildScreens() {
    game_.services.get<FightService>().create();
    for (const auto name : permanentScreens) kit.screens.initUI(name);
    // True once the permanent screens exist, which is before the player's data has been requested.
    hasBuiltScreens_ = true;
    game_.services.get<ChatService>().create();
    report(tr("正在获取背包..."), 30);
    // Only scheduled here, so refreshSuitCondition below runs before the fetch.
    after(nextFrame, [this] { fetchPlayer(); });
    suits_.refreshSuitCondition();
}

// The bag, the guides and the guild are requested without waiting for them. Only the language
// reply, and after it the equipment, hold up the chain.
void Entry::fetchPlayer() {
    game_.services.get<BagService>().getBag();
    guides_.loadGuide();
    initClubInfo();
    request<ChangeLanguage>({kit.session.languageType}, [this](const ChangeLanguage&) {
        game_.services.get<EquipmentService>().getEquip({lifetime, [this] { fetchMarchLines(); }});
    });
}

void Entry::initClubInfo() {
    // Only the mirrors: the guild itself loads when it is first opened.
    const auto noGuild = [this](const Reply&) { game_.user.clubid = game_.user.postid = 0; };
    // A refusal and a reply without membership end alike, with both ids at 0, so a clubid of 0
    // stands for no guild.
    request<MyClub>({game_.user.zhanli},
                    [this](const MyClub& club) {
                        game_.user.clubid = club.isMember ? club.record.cid : 0;
                        game_.user.postid = club.isMember ? static_cast<int>(club.membership.post) : 0;
                    },
                    {.onRefused = noGuild});
}

void Entry::fetchMarchLines() {
    report(tr("正在绘制地图信息..."), 50);
    const Callback onLoaded = [this] {
        report(tr("正在启动游戏..."), 70);
        after(nextFrame, [this] { showHome(); });
    };
    game_.services.get<TerritoryService>().getAllLine({lifetime, onLoaded});
}

void Entry::showHome() {
    kit.screens.initUI(route::PartnerUI::name);
    game_.services.get<PartnerService>().loadRoster();
    switchTo(route::MainUI{});
    loading_->setPercent(100);
    // The loading screen stays over the home screen for another half second, until showAutoUI
    // resets it.
    after(lateStepDelay, [this] { showAutoUI(); });
}

void Entry::showAutoUI() {
    game_.services.get<HomeService>().activityImg();
    game_.services.get<HomeService>().deleteImg();
    game_.services.get<HomeService>().getRonglian();
    loading_.reset();
    ended_ = true;

    const int stage = game_.user.newPlayerGuideStage;
    // Both ends are excluded: stage 0 and maxStage itself start no tutorial. startNextBattle below
    // is told the opposite, so it gets true just when no tutorial starts.
    const bool startsTutorial = stage > 0 && stage < TutorialService::maxStage;
    if (startsTutorial) game_.services.get<TutorialService>().startNewPlayerGuide();
    guides_.prepareActivityGuide();
    game_.services.get<CampaignService>().startNextBattle(!startsTutorial);
}

} // namespace ember
