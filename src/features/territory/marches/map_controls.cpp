#include "features/territory/marches/map_controls.h"

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "contracts/throne_home.h"
#include "contracts/throne_war.h"
#include "contracts/throne_world.h"
#include "features/territory/commands.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/commands.h"
#include "features/territory/marches/route_book.h"
#include "kit/animation.h"
#include "kit/chat_ticker.h"
#include "model/marches.h"
#include "model/user.h"

namespace ember::territory {
namespace {

/// Cells are read again after this many seconds of the map.
constexpr int refreshEvery = 15;
constexpr int glowTag = 666666;
constexpr Vec2 glowPosition{205, 40};
constexpr double glowScale = 1.2;
constexpr const char* mercenaryGuide = "getMerc";
constexpr std::array prisonButtons{"btn_lost", "btn_redeem", "btn_ask", "btn_warm"};
constexpr const char* unfoldOpen = "res/ui/button2/btn_82_2.png";
constexpr const char* unfoldClosed = "res/ui/button2/btn_82_1.png";
/// Heights of the management panel's buttons when it is open, and how far below it they hide.
constexpr double stateHeight = 185, technologyHeight = 65, hiddenDrop = 50;

Value markedAsWarnings(const Value& entries) {
    Value::List marked;
    for (const Value& entry : entries.items()) {
        Value::Map fields = entry.fields();
        std::erase_if(fields, [](const auto& field) { return field.first == "reavealType"; });
        fields.emplace_back("reavealType", Value("Warn"));
        marked.push_back(Value::map(std::move(fields)));
    }
    return Value::list(std::move(marked));
}

} // namespace

MapControls::MapControls(WorldMap& map)
    : Component(map.game().kit), map_(map), state_(map.game().services.get<MapState>()) {
    map.game().services.get<MarchState>().controls = this;
    addGlows();
    setUpButtons();
    setUpQueries();
    reavealAllbtn(true);
    readTasks();
    listenToChat();
}

void MapControls::listenToChat() {
    auto& stream = map_.game().services.get<ChatStream>();
    stream.tickerLines.connect(lifetime, [this](const ChatTickerLine& line) {
        if (!isCurrent()) return;
        chatTime_ = line.time;
        showChatLine(line.line);
    });
    stream.warLog.connect(lifetime, [this](bool open) {
        if (isCurrent()) setNewLog(open);
    });
}

bool MapControls::isCurrent() const {
    return kit.screens.getCurUIName() == route::ThroneMap::name;
}

MapControls::~MapControls() {
    auto& marches = map_.game().services.get<MarchState>();
    if (marches.controls == this) marches.controls = nullptr;
}

void MapControls::addGlows() {
    Ui& ui = map_.layout();
    Node& growth = ui.node("btn_growth");
    growth.removeChildByTag(glowTag);
    Sprite& glow = addAnimation(growth, {"res/effects/claimtask.plist", "missoncp1_%03d.png", 20});
    glow.setTag(glowTag);
    glow.setPosition(glowPosition);
    glow.setScale(glowScale);
    glow.setVisible(false);
    ui.node("img_redpoint").setVisible(false);
    Node& newLog = ui.node("img_newlog");
    Sprite& sparkle = addAnimation(newLog, {"res/effects/new.plist", "new_%02d.png", 20});
    sparkle.setPosition(sparkle.position() + Vec2{3, 5});
    newLog.setVisible(false);
}

void MapControls::readTasks() {
    request<GiftInfo>(
        {}, [this](const GiftInfo& gifts) { showTasks(TaskSummary::from(gifts.list)); },
        {.onRefused = [this](const Reply&) { map_.layout().label("lbl_bossTask").setText(""); }});
}

void MapControls::onShow(const route::ThroneMap& args, bool /*first*/) {
    auto& user = map_.game().user;
    user.thronePower = state_.manor.power;
    if (args.guideFlag) setGuideIcon(mercenaryGuide);
    reavealAllPrison();
    refreshHeadInfo();
    showTasks(map_.game().services.get<MarchState>().lastTasks);
    chatBackList();
    refreshPower();
    refreshNewBattleLog();
}

void MapControls::onTick() {
    if (++sinceRefresh_ > refreshEvery) map_.refreshMapInfo(Loading::Never);
    auto& user = map_.game().user;
    if (user.thronePower >= fullOrders) return;
    if (state_.powerBuyTime > 0) {
        --state_.powerBuyTime;
        return;
    }
    state_.powerBuyTime = orderSeconds;
    ++user.thronePower;
    refreshPower();
}

void MapControls::refreshHeadInfo() {
    const ThroneRes& stores = map_.game().user.throneRes;
    Ui& ui = map_.layout();
    ui.label("lbl_wheat").setText(toText(stores.food));
    ui.label("lbl_wood").setText(toText(stores.wood));
    ui.label("lbl_Fe").setText(toText(stores.iron));
}

void MapControls::refreshPower() {
    const Amount power = map_.game().user.thronePower;
    if (state_.oldPower >= fullOrders && power < fullOrders) state_.powerBuyTime = orderSeconds;
    map_.layout().label("lbl_vit").setText(tr("{1}/100", power));
    state_.oldPower = power;
}

void MapControls::showTasks(const TaskSummary& tasks) {
    map_.game().services.get<MarchState>().lastTasks = tasks;
    Ui& ui = map_.layout();
    ui.label("lbl_bossTask").setText(tasks.mainTask);
    if (!tasks.claimable) return;
    if (Node* glow = ui.node("btn_growth").childByTag(glowTag)) glow->setVisible(*tasks.claimable);
    ui.node("img_redpoint").setVisible(*tasks.claimable);
}

void MapControls::setNewLog(bool shown) {
    map_.layout().node("img_newlog").setVisible(shown);
}

void MapControls::showChatLine(const Runs& line) {
    showTickerLine(map_.layout().node("img_chatback"), line,
                   ownedBy(lifetime, Callback([this] { map_.game().services.get<ChatService>().toggle(); })));
}

void MapControls::chatBackList() {
    const auto& newest = map_.game().services.get<ChatStream>().newestTickerLine();
    if (!newest || newest->time == chatTime_) return;
    chatTime_ = newest->time;
    showChatLine(newest->line);
}

void MapControls::refreshNewBattleLog() {
    request<LogNews>({}, [this](const LogNews& news) { setNewLog(news.unread); },
                     {.onRefused = [this](const Reply&) { setNewLog(false); }});
}

void MapControls::reavealAllPrison() {
    for (const char* button : prisonButtons) map_.layout().node(button).setVisible(false);
    request<PrisonKinds>({}, [this](const PrisonKinds& reply) {
        std::array<int, 4> kinds{};
        for (int kind = 1; kind <= 4; ++kind)
            if (std::ranges::find(reply.kinds, kind) != reply.kinds.end()) kinds[kind - 1] = kind;
        for (std::size_t at = 0; at < kinds.size(); ++at)
            map_.layout().node(prisonButtons[at]).setVisible(kinds[at] != 0);
        if (kinds != prisonList_) popPrisonButtons(kinds);
    });
}

void MapControls::popPrisonButtons(const std::array<int, 4>& kinds) {
    prisonList_ = kinds;
    int shown = 0;
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        if (kinds[at] == 0) continue;
        ++shown;
        Node& button = map_.layout().node(prisonButtons[at]);
        button.stopActions();
        button.setPosition({0, map_.viewHeight() - 60 - 110.0 * shown});
        button.setScale(0);
        button.run(act::sequence({act::delay(0.2 * static_cast<double>(at)),
                                  act::parallel({act::sequence({act::moveBy(0.2, {150, 0}, ease::sineIn),
                                                                act::moveBy(0.2, {-100, 0}, ease::sineOut)}),
                                                 act::scaleTo(0.2, 1, ease::sineInOut)})}));
    }
}

void MapControls::createSmallMap() {
    if (!state_.oldClubData) return toast(tr("正在加载数据,请重新点击"));
    switchTo(route::ThroneSmallMap{});
}

void MapControls::goToSmallMap() {
    smallMapPoll_.cancel();
    smallMapPoll_ = every(1, [this] {
        if (!state_.oldClubData) return;
        smallMapPoll_.cancel();
        switchTo(route::ThroneSmallMap{});
    });
}

void MapControls::setGuideIcon(std::string_view key) {
    if (key != mercenaryGuide) return;
    kit.engine.log("setGuideIcon: " + std::string(key));
    Node& button = map_.layout().node("btn_mercenary");
    badge::remove(button);
    badge::show(button, Vec2{button.size().width * 0.8, button.size().height * 0.8});
    guiding_ = true;
}

void MapControls::removeGuideIcon(std::string_view key) {
    if (key == mercenaryGuide) badge::remove(map_.layout().node("btn_mercenary"));
}

bool MapControls::checkGuideIcon(std::string_view key) const {
    return key == mercenaryGuide && badge::isOn(map_.layout().node("btn_mercenary"));
}

bool MapControls::refusesWhilePlacing() {
    if (!map_.isPlacing()) return false;
    toast(tr("请先建造雕塑或者取消建造"));
    return true;
}

void MapControls::onQuery(std::string_view button, Callback query, bool guarded) {
    onClick(map_.layout().node(button), [this, query = std::move(query), guarded] {
        if (guarded && refusesWhilePlacing()) return;
        query();
    });
}

void MapControls::setUpButtons() {
    onQuery(
        "btn_vit", [this] { buyOrders(); }, false);
    onQuery("btn_record", [this] { openLog(); });
    onQuery("btn_warm", [this] { openWarnings(); });
    onQuery("btn_mercenary", [this] { openMercenaries(); });
    onQuery("btn_head", [this] { createSmallMap(); });
    onQuery(
        "btn_unfold", [this] { toggleManagement(); }, false);
    onQuery(
        "btn_manage", [this] { toggleManagement(); }, false);
    onQuery(
        "img_chatback", [this] { map_.game().services.get<ChatService>().toggle(); }, false);
    onQuery("btn_intxy", [this] {
        if (state_.editBoxXY == CellPos{}) return;
        map_.removeParent();
        showDialog(route::ThroneCoordinate{state_.editBoxXY.x, state_.editBoxXY.y});
    });
}

void MapControls::buyOrders() {
    auto& user = map_.game().user;
    if (user.thronePower >= fullOrders) return toast(tr("当前军令充沛，无法购买"));
    const int price = orderPrice(state_.powerBuy);
    alertYesNo({.title = tr("购买军令"),
                .message = rte(tr("确定消耗{1}钻石购买10点军令", price), 25, color::white),
                .onYes = [this] {
                    requestAlert<BuyOrders>({}, [this](const BuyOrders&) {
                        ++state_.powerBuy;
                        map_.game().user.thronePower += 10;
                        refreshPower();
                    });
                }});
}

void MapControls::openLog() {
    requestAlert<WarLog>({}, [this](const WarLog& log) {
        map_.removeParent();
        requestAlert<MarkLogRead>({}, [this, entries = log.entries](const MarkLogRead&) {
            setNewLog(false);
            showDialog(route::ThroneBattleLog{entries});
        });
    });
}

void MapControls::openWarnings() {
    requestAlert<Warnings>(
        {},
        [this](const Warnings& warnings) {
            if (warnings.entries.items().empty()) return;
            showDialog(route::ThroneBattleLog{markedAsWarnings(warnings.entries)});
        },
        unmentioned);
}

void MapControls::openMercenaries() {
    requestAlert<MyMercenaries>({}, [this](const MyMercenaries& mine) {
        requestAlert<IdleMercenaries>({}, [this, mine = mine.reply](const IdleMercenaries& idle) {
            map_.removeParent();
            showDialog(route::ThroneDefense{mine, idle.reply, guiding_});
            if (checkGuideIcon(mercenaryGuide)) {
                removeGuideIcon(mercenaryGuide);
                guiding_ = false;
            }
        });
    });
}

void MapControls::toggleManagement() {
    managementOpen_ = !managementOpen_;
    map_.removeParent();
    reavealAllbtn(false);
}

void MapControls::reavealAllbtn(bool instant) {
    Ui& ui = map_.layout();
    Node& panel = ui.node("pnl_allbtn");
    ui.button("btn_unfold").setPicture(managementOpen_ ? unfoldOpen : unfoldClosed);
    if (instant) return panel.setVisible(managementOpen_);
    const double hidden = -hiddenDrop;
    const std::pair<const char*, double> buttons[] = {{"btn_technology", technologyHeight},
                                                      {"btn_state", stateHeight}};
    if (managementOpen_) panel.setVisible(true);
    for (const auto& [name, height] : buttons) {
        Node& button = ui.node(name);
        button.stopActions();
        const double x = button.position().x;
        if (managementOpen_) {
            button.setScale(0);
            button.setPosition({x, hidden});
            button.run(act::parallel({act::scaleTo(0.2, 1), act::moveTo(0.3, {x, height}, ease::sineInOut)}));
        } else {
            button.setScale(1);
            button.setPosition({x, height});
            button.run(act::parallel({act::sequence({act::delay(0.1), act::scaleTo(0.2, 0, ease::sineOut)}),
                                      act::sequence({act::moveTo(0.3, {x, hidden}, ease::sineInOut),
                                                     act::call([&panel] { panel.setVisible(false); })})}));
        }
    }
}

} // namespace ember::territory
