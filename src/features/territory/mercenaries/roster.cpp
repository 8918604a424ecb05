/*
 * Shows the player's mercenaries and hero in three lists, those defending, those out on the map
 * and those idle, and carries out what their rows offer. Each full draw starts in onShow, which
 * merges the records, sorts them into tabs and builds the rows anew; refreshAllInfo fetches both
 * lists again and ends there too. Healing and reviving change just the one row after the server's
 * answer, whereas hiring, dismissing, recruiting and the end of a march reload everything. Since a
 * reload destroys rows, callbacks hold rows and labels weakly and check them before use. Free
 * instant uses are counted in MapState, outside the dialog.
 */
#include "features/territory/mercenaries/roster.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "contracts/partners.h"
#include "contracts/shell.h"
#include "contracts/tutorials.h"
#include "core/scheduler.h"
#include "engine/widgets/list_view.h"
#include "features/territory/commands.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/world_map.h"
#include "features/territory/mercenaries/commands.h"
#include "kit/animation.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/partner_commands.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr std::string_view recruitGuide = "getMercFree", hireGuide = "getMerchire";
// The first tag lets a new countdown replace the old one on the same row; the second finds the
// state picture laid over a portrait.
constexpr int countdownTag = 41, overlayTag = 42;
constexpr double portraitScale = 0.85;

// These three tables are indexed by the tab values Defending, Out and Idle, so their order has to
// follow that of the enumeration.
constexpr const char* listNames[] = {"list_defense", "list_goout", "list_free"};
constexpr const char* tabNames[] = {"btn_defense", "btn_goout", "btn_free"};
constexpr const char* tabTitles[] = {"防守({1})", "外出({1})", "闲置({1})"};
const std::string tabOn = "res/ui/button/btn_105.png", tabOff = "res/ui/button/btn_106.png";
const std::string greyButton = "res/ui/button/btn_102_01.png", timedButton = "res/ui/button/btn_101.png",
                  instantButton = "res/ui/button/btn_104.png", recallButton = "res/ui/button/btn_109.png";

// Being on the move is tested first and wins over the other states. Whoever is neither out nor
// merely recruited counts as defending, and that includes the hero at home.
int tabOf(const ThronePartnerRecord& unit) {
    if (unit.ismove == 1) return ThroneDefense::Out;
    if (unit.isRecruitedOnly()) return ThroneDefense::Idle;
    return ThroneDefense::Defending;
}

/// A countdown of a row: it ticks once a second on the row itself, and ends with it.
void countOn(const Ui& row, double seconds, std::function<bool(double left)> tick) {
    Node& node = row.root();
    // A row has one countdown at most, so one that is still running gives way to the new one.
    node.stopAction(countdownTag);
    auto left = std::make_shared<double>(seconds);
    scheduleNode(
        node, 1,
        [weak = weakOf(node), left, tick = std::move(tick)] {
            // The time falls before the tick sees it: a countdown of 3 seconds passes 2, 1, 0 and
            // then −1, until the tick returns false. The tick thus decides whether it ends at 0 or
            // one second later.
            --*left;
            if (tick(*left)) return;
            // The node is looked up after the tick, which may have caused the row to go.
            if (const auto row = weak.lock()) row->stopAction(countdownTag);
        },
        countdownTag);
}

void hideButtons(const Ui& row) {
    for (const char* name : {"btn_heal", "btn_healnow"}) {
        Button& button = row.button(name);
        button.setPicture(greyButton);
        button.setVisible(false);
    }
}

} // namespace

ThroneDefense::ThroneDefense(GameParts& game) : Dialog(game.kit, "res/ui/throne_defense.json"), game_(game) {
    const Ptr<Node> row = kit.engine.layouts.load("res/ui/throne_defense_item.json");
    // One loaded layout serves as the row model of all three lists.
    for (const char* list : listNames) ui.list(list).setModel(row);
    for (int tab = Defending; tab <= Idle; ++tab) onClick(tabNames[tab], [this, tab] { selectTab(tab); });
    onClick("btn_help", [this] { showDialog(route::HelpDialog{"helpManorPartnerlist"}); });
}

void ThroneDefense::onShow(const route::ThroneDefense& args) {
    // Guiding opens the idle tab, where the recruit button stands. Otherwise the chosen tab stays,
    // so that a refresh does not throw the player back to another one.
    if (args.guiding) isDefense_ = Idle;
    getpbyfree_ = args.freeRecruitTaken;
    std::vector<ThronePartnerRecord> units = args.hired;
    // The reference into the vector holds only until the next insertion, which may move the
    // elements. The hero's fields must therefore be filled in before the idle mercenaries are
    // appended.
    ThronePartnerRecord& hero = units.emplace_back(args.hero);
    hero.isUser = true;
    hero.zhanli = game_.user.zhanli;
    hero.name = game_.user.uname;
    units.insert(units.end(), args.idle.begin(), args.idle.end());

    // The counts in the tab titles include the hero, who is sorted like any other unit.
    int counts[3] = {};
    for (const auto& unit : units) ++counts[tabOf(unit)];
    for (int tab = Defending; tab <= Idle; ++tab)
        ui.button(tabNames[tab]).setTitle(tr(tabTitles[tab], counts[tab]));
    reavealFreeHealOrLive();
    reavealDefenseList(units, args.guiding);
    reavealDefense();
}

void ThroneDefense::refreshAllInfo() {
    requestAlert<MyMercenaries>({}, [this](const MyMercenaries& mine) {
        // The second request starts from the first one's answer, so the dialog is redrawn once,
        // with both lists, and not with half of them. The first answer is copied into the inner
        // callback because it has to last until then.
        requestAlert<IdleMercenaries>({}, [this, mine](const IdleMercenaries& idle) {
            onShow({mine.hired, mine.hero, idle.idle, idle.freeRecruitTaken});
        });
    });
}

void ThroneDefense::reavealDefenseList(const std::vector<ThronePartnerRecord>& units, bool guiding) {
    // The rows are about to be destroyed, so the marked hire button is forgotten; setItemFreeInfo
    // finds it again if its mercenary is still listed.
    hirebutton_ = {};
    for (const char* list : listNames) ui.list(list).clear();
    for (const auto& unit : units) {
        const int tab = tabOf(unit);
        const Ui row(ui.list(listNames[tab]).addRow());
        if (tab == Defending) setItemInfo(row, unit);
        if (tab == Out) setItemGoInfo(row, unit);
        if (tab == Idle) setItemFreeInfo(row, unit);
    }
    ListView& idleList = ui.list(listNames[Idle]);
    // The recruit entry has a layout of its own and is attached after the idle rows are built. It
    // has to be made anew on each reload, as the lists have just been cleared.
    const Ui entry(idleList.content().attach(kit.engine.layouts.load("res/ui/throne_recruititem.json")));
    Button& recruitButton = entry.button("btn_recruit");
    guidebtn_ = weakOf<Node>(recruitButton);
    onClick(recruitButton, [this] { recruit(); });
    // The mark is looked up through `guidebtn_`, so it can be set only after that has been
    // assigned.
    if (guiding) setGuideIcon(recruitGuide);
    for (const char* list : listNames) {
        // The layout is brought up to date before scrolling, so that the top is that of the new
        // rows.
        ui.list(list).layoutNow();
        ui.list(list).scrollToTop();
    }
}

void ThroneDefense::reavealDefense() {
    for (int tab = Defending; tab <= Idle; ++tab) {
        ui.list(listNames[tab]).setVisible(tab == isDefense_);
        Button& button = ui.button(tabNames[tab]);
        button.setPicture(tab == isDefense_ ? tabOn : tabOff);
        button.setSelected(tab == isDefense_);
    }
    // The remaining free uses concern healing and reviving, which are offered on the defending tab
    // alone.
    ui.node("lbl_freeTip").setVisible(isDefense_ == Defending);
    ui.node("lbl_freeNum").setVisible(isDefense_ == Defending);
}

void ThroneDefense::selectTab(int tab) {
    if (tab == isDefense_) return;
    isDefense_ = tab;
    reavealDefense();
}

void ThroneDefense::reavealFreeHealOrLive() {
    // MapState counts the uses made, not those left; the label shows the difference and stops at
    // 0.
    const int used = game_.services.get<MapState>().freeheal;
    ui.label("lbl_freeNum").setText(tr("{1}次", std::max(0, mercenary::freeInstantUses - used)));
}

// Rows

void ThroneDefense::setItemHead(const Ui& row, const ThronePartnerRecord& unit) {
    Label& name = row.label("lbl_name");
    name.setText(unit.name);
    // A quality that the check turns down leaves the name in the colour of the layout, instead of
    // reading outside the colour table.
    if (const auto quality = ember::mercenary::checkedQuality(unit.quality))
        name.setColor(color::qualities[*quality]);
    row.label("lbl_power").setText(tr("战力：{1}", unit.zhanli));
    Image& portrait = row.image("img_mecenary");
    // The hero has no quality or loyalty to show and takes the player's own portrait at full
    // scale, while a mercenary's is drawn at 0.85.
    if (unit.isUser) {
        row.image("img_merc").setPicture(mercenary::heroBadge);
        portrait.setPicture(getUserHeadImg(game_.user.ujob, game_.user.usex));
        portrait.setScale(1);
        row.label("lbl_loyalty").setText("");
    } else {
        row.image("img_merc").setPicture(mercenary::qualityBadge(unit.quality));
        portrait.setPicture(mercenary::portrait(unit.mainp));
        portrait.setScale(portraitScale);
        row.label("lbl_loyalty").setText(tr("忠诚值：{1}", unit.loyalty.value_or(0)));
    }
    row.node("img_hp").setVisible(true);
    row.progress("pbr_hp").setPercent(ember::mercenary::healthPercent(unit.temphp));
    row.node("pnl_state2").setVisible(false);
    row.node("pnl_take").setVisible(false);
}

// Builds a defending row: the common head first, then the panel for one of five home states.
// Reviving and healing rows count down without buttons, dead and injured rows offer a slow way for
// food and an instant one for diamonds, and a normal row offers nothing.
void ThroneDefense::setItemInfo(const Ui& row, const ThronePartnerRecord& unit) {
    setItemHead(row, unit);
    row.node("pnl_healing").setVisible(true);
    row.node("lbl_mstate").setVisible(true);
    row.node("pnl_goout").setVisible(false);
    row.node("pnl_free").setVisible(false);
    Label& state = row.label("lbl_mstate");
    Label& time = row.label("lbl_time");
    time.setVisible(false);
    const bool isFree = game_.services.get<MapState>().freeheal < mercenary::freeInstantUses;
    // Fills in both buttons and their prices. The lambda itself captures by reference because it
    // is used just within this call, but the click handlers inside copy what they need, since they
    // run much later.
    const auto offer = [&](const char* timed, const char* instant, Amount food, Amount diamonds) {
        Button& healBtn = row.button("btn_heal");
        Button& healNowBtn = row.button("btn_healnow");
        healBtn.setPicture(timedButton);
        healBtn.setTitle(tr(timed));
        healBtn.setVisible(true);
        healNowBtn.setPicture(instantButton);
        healNowBtn.setTitle(tr(instant));
        healNowBtn.setVisible(true);
        row.node("pnl_1").setVisible(true);
        row.label("lbl_num1").setText(toText(food));
        row.label("lbl_num2").setText(isFree ? tr("免费") : toText(diamonds));
        // The handlers end up inside the row, and replies may come after a reload has removed it,
        // hence the weak reference.
        const Weak<Node> weak = weakOf(row.root());
        onClick(healBtn, [this, weak, unit, food] {
            // Reviving works out its food again when it asks for confirmation; healing takes the
            // price shown on the row.
            if (unit.isalive == 0) return reviveOverTime(weak, unit);
            healOverTime(weak, unit, food);
        });
        onClick(healNowBtn, [this, weak, unit] { healAtOnce(weak, unit); });
    };
    const auto counting = [&](double seconds) {
        time.setVisible(true);
        // The first value is written at once, as the countdown's first tick comes a second later.
        time.setText(timeFormatNumber(std::max(0.0, seconds)));
        const Weak<Node> label = weakOf<Node>(time);
        countOn(row, seconds, [label](double left) {
            if (const auto shown = label.lock())
                static_cast<Label&>(*shown).setText(timeFormatNumber(std::max(0.0, left)));
            // Ends at 0: a row with 3 seconds left shows 2, 1 and 0 and then stops.
            return left > 0;
        });
    };
    const int ulv = game_.user.ulv;
    // Each case returns after setting its look, which comes last because it replaces the portrait
    // that setItemHead has set.
    switch (mercenary::homeStateOf(unit)) {
    case mercenary::HomeState::Reviving:
        state.setText(tr("复活中"));
        counting(unit.tsleft);
        hideButtons(row);
        row.node("pnl_1").setVisible(false);
        return applyLook(row, unit, mercenary::look::reviving);
    case mercenary::HomeState::Healing:
        state.setText(tr("治疗中"));
        counting(unit.healtsleft);
        hideButtons(row);
        row.node("pnl_1").setVisible(false);
        return applyLook(row, unit, mercenary::look::healing);
    case mercenary::HomeState::Dead:
        state.setText(tr("死亡"));
        offer("复活", "立即复活", mercenary::reviveFood(ulv), mercenary::reviveDiamonds);
        return applyLook(row, unit, mercenary::look::dead);
    case mercenary::HomeState::Normal:
        state.setText(tr("正常"));
        hideButtons(row);
        row.node("pnl_1").setVisible(false);
        return applyLook(row, unit, mercenary::look::normal);
    case mercenary::HomeState::Injured:
        state.setText(tr("受伤"));
        offer("治疗", "立即治愈", mercenary::healFood(ulv, ember::mercenary::healthPercent(unit.temphp)),
              mercenary::healDiamonds);
        return applyLook(row, unit, mercenary::look::injured);
    }
}

// Turns a single row to the healthy state without asking the server again. The record passed in
// still holds the old health, so the bar is set to 100 outright.
void ThroneDefense::becomeNormal(const Ui& row, const ThronePartnerRecord& unit) {
    row.label("lbl_mstate").setText(tr("正常"));
    row.node("pnl_1").setVisible(false);
    row.node("lbl_time").setVisible(false);
    hideButtons(row);
    row.progress("pbr_hp").setPercent(100);
    applyLook(row, unit, mercenary::look::normal);
}

void ThroneDefense::applyLook(const Ui& row, const ThronePartnerRecord& unit, const mercenary::Look& look) {
    row.label("lbl_mstate").setColor(look.label);
    Node& head = row.node("pnl_head");
    // The former overlay goes first; otherwise a row passing from injured to healing would carry
    // two pictures on top of each other.
    head.removeChildByTag(overlayTag);
    if (!look.overlay.empty()) {
        auto& overlay = head.add<Image>(look.overlay);
        overlay.setTag(overlayTag);
        // The overlay takes the portrait's position, which works as long as the portrait is placed
        // within the same head panel.
        overlay.setPosition(row.node("img_mecenary").position());
    }
    // The picture is chosen again even if the state needs no grey, so that a portrait greyed
    // before gets its colours back.
    row.image("img_mecenary")
        .setPicture(unit.isUser ? getUserHeadImg(game_.user.ujob, game_.user.usex, look.grey)
                                : mercenary::portrait(unit.mainp, look.grey));
}

void ThroneDefense::setItemGoInfo(const Ui& row, const ThronePartnerRecord& unit) {
    setItemHead(row, unit);
    row.node("pnl_goout").setVisible(true);
    for (const char* hidden : {"lbl_mstate", "lbl_time", "pnl_healing", "pnl_free"})
        row.node(hidden).setVisible(false);
    const mercenary::Outing outing = mercenary::outingOf(tr, unit);
    row.label("lbl_info").setText(outing.info);
    Button& recallBtn = row.button("btn_recall");
    // The grey picture is set for the normal and the disabled state alike, so a march that can't
    // be recalled looks the same in both.
    recallBtn.setPicture(outing.recallable ? recallButton : greyButton);
    recallBtn.setDisabledPicture(greyButton);
    recallBtn.setEnabled(outing.recallable);
    const Weak<Node> weak = weakOf(row.root());
    onClick(recallBtn, [this, weak, unit] { recall(weak, unit); });
    onClick(row.node("btn_check"), [this, unit] {
        // Both coordinates are dereferenced below, so a unit without a position has to stop here,
        // with the dialog left open.
        if (!unit.hasPosition()) return toast(tr("当前佣兵无法查看地理位置"));
        close();
        if (auto* map = kit.screens.find<WorldMap>()) map->moveToPos({*unit.tx, *unit.ty});
    });
    countOut(row, unit.unitId(game_.user.uid), unit.finishts, true);
}

// Runs the countdown of a march and reloads the lists when it ends. `fromList` tells a time that
// came with the lists from one that a recall has just returned.
void ThroneDefense::countOut(const Ui& row, Amount unit, double seconds, bool fromList) {
    const bool hasEnded = seconds <= 0;
    Label& time = row.label("lbl_checkTime");
    time.setText(timeFormatNumber(std::max(0.0, seconds)));
    row.root().stopAction(countdownTag);
    if (fromList) {
        // A move that had ended already when the lists came refreshes them once, not again and again.
        if (hasEnded && refreshedExpired_.contains(unit)) return;
        // A time above 0 means a new or still running march, so its end may trigger a reload
        // again.
        if (!hasEnded) refreshedExpired_.erase(unit);
    }
    const Weak<Node> label = weakOf<Node>(time);
    // A time already at 0 still gets its countdown: the first tick passes −1, which leads to the
    // single reload.
    countOn(row, std::max(0.0, seconds), [this, label, unit](double left) {
        if (const auto shown = label.lock())
            static_cast<Label&>(*shown).setText(timeFormatNumber(std::max(0.0, left)));
        if (left > 0) return true;
        // The unit is noted before the reload, as the rows built from the answer consult this set.
        refreshedExpired_.insert(unit);
        refreshAllInfo();
        return false;
    });
}

// Builds an idle row. It doesn't go through setItemHead, because an idle mercenary shows no health
// bar and is never the hero.
void ThroneDefense::setItemFreeInfo(const Ui& row, const ThronePartnerRecord& unit) {
    row.node("pnl_free").setVisible(true);
    for (const char* hidden :
         {"lbl_mstate", "lbl_time", "pnl_state2", "pnl_healing", "pnl_goout", "pnl_take", "img_hp"})
        row.node(hidden).setVisible(false);
    Image& portrait = row.image("img_mecenary");
    portrait.setPicture(mercenary::portrait(unit.mainp));
    portrait.setScale(portraitScale);
    Label& name = row.label("lbl_name");
    name.setText(unit.name);
    if (const auto quality = ember::mercenary::checkedQuality(unit.quality))
        name.setColor(color::qualities[*quality]);
    row.label("lbl_power").setText(tr("战力:{1}", unit.zhanli));
    row.label("lbl_loyalty").setText(tr("忠诚值：{1}", unit.loyalty.value_or(0)));
    row.image("img_merc").setPicture(mercenary::qualityBadge(unit.quality));
    Button& hireButton = row.button("btn_hire");
    onClick(hireButton, [this, unit] { hire(unit); });
    // An id of 0 means that no free recruit was made in this dialog. Otherwise that mercenary's
    // hire button is remembered first and then marked, since setGuideIcon looks it up through
    // `hirebutton_`.
    if (unit.partnerid == firstpartnerid_ && firstpartnerid_ != 0) {
        hirebutton_ = weakOf<Node>(hireButton);
        setGuideIcon(hireGuide);
    }
    Button& dismissButton = row.button("btn_decompose");
    // Dismissing is open to players who have killed enough bosses; below that number the button is
    // hidden.
    dismissButton.setVisible(game_.user.bossesKilled() >= mercenary::dismissalGate);
    onClick(dismissButton, [this, unit] { dismiss(unit); });
}

// Healing and reviving

void ThroneDefense::healAtOnce(Weak<Node> row, const ThronePartnerRecord& unit) {
    // A dead unit is revived and a living one healed. Both share the same steps and the same count
    // of free uses, and differ in command, price and wording.
    const bool revives = unit.isalive == 0;
    const Amount id = unit.unitId(game_.user.uid);
    auto done = [this, row, unit, revives] {
        auto& map = game_.services.get<MapState>();
        // Runs after the server has agreed. A free use is counted while there are some left,
        // otherwise the diamonds are booked as a negative amount.
        if (map.freeheal < mercenary::freeInstantUses) {
            ++map.freeheal;
        } else {
            game_.ledger.addUserUg(revives ? -mercenary::reviveDiamonds : -mercenary::healDiamonds,
                                   revives ? SpendReason::Revive : SpendReason::Heal);
        }
        // The use or the diamonds are booked above whether or not the row still exists; just the
        // drawing depends on it.
        if (const auto shown = row.lock()) becomeNormal(Ui(*shown), unit);
        reavealFreeHealOrLive();
    };
    auto send = [this, revives, id, done] {
        if (revives) return requestAlert<ReviveAtOnce>({id}, [done](const ReviveAtOnce&) { done(); });
        requestAlert<HealAtOnce>({id}, [done](const HealAtOnce&) { done(); });
    };
    // A free use goes out at once, while one that costs diamonds asks first and sends the same
    // request on yes.
    if (game_.services.get<MapState>().freeheal < mercenary::freeInstantUses) return send();
    if (revives) {
        return alertYesNo({.title = tr("立即复活"),
                           .message = rte(tr("您的立即复活的免费次数已用完,确定消耗{1}钻石立即复活",
                                             mercenary::reviveDiamonds),
                                          25, color::white),
                           .onYes = send});
    }
    alertYesNo(
        {.title = tr("立即治疗"),
         .message = rte(tr("您的立即治疗的免费次数用完,确定消耗{1}钻石立即治愈", mercenary::healDiamonds), 25,
                        color::white),
         .onYes = send});
}

void ThroneDefense::reviveOverTime(Weak<Node> row, const ThronePartnerRecord& unit) {
    const Amount id = unit.unitId(game_.user.uid);
    // Reviving takes three steps: ask the server how long it takes, have the player confirm time
    // and food, then send the command.
    requestAlert<ReviveTime>({id}, [this, row, unit, id](const ReviveTime& time) {
        // The price is worked out once and carried along, so that the food deducted matches the
        // amount confirmed even if the level changes meanwhile.
        const Amount food = mercenary::reviveFood(game_.user.ulv);
        alertYesNo(
            {.title = tr("复活"),
             .message = rte(tr("确定消耗{1}时间和{2}粮食复活", timeFormatMin(tr, time.seconds), food), 25,
                            color::white),
             .onYes = [this, row, unit, id, food] {
                 requestAlert<Revive>({id}, [this, row, unit, food](const Revive& revive) {
                     // The food is taken and the map's head refreshed before the row is looked up,
                     // because the cost stands even if the row is gone.
                     game_.user.throneRes.food -= food;
                     if (auto* map = kit.screens.find<WorldMap>()) map->refreshHeadInfo();
                     const auto shown = row.lock();
                     if (!shown) return;
                     const Ui ui(*shown);
                     ui.label("lbl_mstate").setText(tr("正在复活"));
                     ui.node("pnl_1").setVisible(false);
                     hideButtons(ui);
                     Label& time = ui.label("lbl_time");
                     time.setVisible(true);
                     time.setText(timeFormatNumber(std::max(0.0, revive.seconds)));
                     countOn(ui, revive.seconds, [label = weakOf<Node>(time)](double left) {
                         const auto shownLabel = label.lock();
                         if (!shownLabel) return false;
                         // Shows 0 for one second and then clears the label at −1, which also ends
                         // the countdown.
                         static_cast<Label&>(*shownLabel).setText(left < 0 ? "" : timeFormatNumber(left));
                         return left >= 0;
                     });
                     applyLook(ui, unit, mercenary::look::reviving);
                 });
             }});
    });
}

// Healing starts without a question, at the food price the row showed. When its countdown runs
// out, the row turns to normal on its own, without a reload.
void ThroneDefense::healOverTime(Weak<Node> row, const ThronePartnerRecord& unit, Amount food) {
    requestAlert<Heal>({unit.unitId(game_.user.uid)}, [this, row, unit, food](const Heal& heal) {
        game_.user.throneRes.food -= food;
        if (auto* map = kit.screens.find<WorldMap>()) map->refreshHeadInfo();
        const auto shown = row.lock();
        if (!shown) return;
        const Ui ui(*shown);
        ui.label("lbl_mstate").setText(tr("正在治疗"));
        ui.node("pnl_1").setVisible(false);
        hideButtons(ui);
        Label& time = ui.label("lbl_time");
        time.setVisible(true);
        time.setText(timeFormatNumber(std::max(0.0, heal.seconds)));
        countOn(ui, heal.seconds, [this, row, unit, label = weakOf<Node>(time)](double left) {
            const auto shownLabel = label.lock();
            if (!shownLabel) return false;
            // With 2 seconds the ticks bring 1, 0 and −1; the last of these clears the label and
            // makes the row healthy.
            if (left >= 0) {
                static_cast<Label&>(*shownLabel).setText(timeFormatNumber(left));
                return true;
            }
            static_cast<Label&>(*shownLabel).setText("");
            if (const auto healed = row.lock()) becomeNormal(Ui(*healed), unit);
            return false;
        });
        applyLook(ui, unit, mercenary::look::healing);
    });
}

// Out on the map

void ThroneDefense::recall(Weak<Node> row, const ThronePartnerRecord& unit) {
    const Amount id = unit.unitId(game_.user.uid);
    // A unit without coordinates sends 0 for each of them.
    requestAlert<Recall>({unit.tx.value_or(0), unit.ty.value_or(0), id},
                         [this, row, id](const Recall& recall) {
                             const auto shown = row.lock();
                             if (!shown) return;
                             const Ui ui(*shown);
                             ui.label("lbl_info").setText(tr("正在赶回家园:"));
                             Button& button = ui.button("btn_recall");
                             button.setPicture(greyButton);
                             button.setEnabled(false);
                             // The way back replaces the countdown of the march. Passing false
                             // skips the check for units already reloaded, so the return is
                             // counted whatever happened before and ends in a reload.
                             countOut(ui, id, recall.seconds, false);
                         });
}

// Idle

void ThroneDefense::hire(const ThronePartnerRecord& unit) {
    alertYesNo(
        {.title = tr("提示"), .message = tr("确定要雇佣这个佣兵吗？"), .onYes = [this, id = unit.partnerid] {
             requestAlert<Hired>({id}, [this, id](const Hired& hired) {
                 // The guide mark is taken off once the hiring has succeeded, so a cancelled or
                 // failed attempt keeps it.
                 if (checkGuideIcon(hireGuide)) removeGuideIcon(hireGuide);
                 game_.services.get<CampaignService>().refreshtask();
                 refreshAllInfo();
                 auto& partners = game_.services.get<PartnerService>();
                 // The same pieces go to the mercenary who wears them and into the item store, so
                 // both have to be told.
                 partners.addEquipToPartner(id, hired.equipment);
                 partners.getNewPartner();
                 for (const Equip& piece : hired.equipment) game_.items.addEquipToBag(piece, false);
                 toast(tr("雇佣成功"));
             });
         }});
}

void ThroneDefense::dismiss(const ThronePartnerRecord& unit) {
    const auto quality = ember::mercenary::checkedQuality(unit.quality);
    const std::string qualityName = quality ? tr(mercenary::qualityNames[*quality]) : "";
    // The amount in the question comes from the local table, or is 0 for an invalid quality. What
    // is credited later is the amount in the server's reply.
    const Amount fragments = quality ? mercenary::dismissalFragments[*quality] : 0;
    const Runs message{
        rte(tr("您即将解雇{1}天赋的佣兵{2},佣兵解雇后将成为灵魂碎片,装备保留.是否确定解雇?\n获得碎片:",
               qualityName, unit.name),
            25, color::white),
        pictureRun("res/ui/icon/icon_15.png", 20), rte(tr("x{1}", fragments), 25, color::white)};
    // The alert's first button keeps the mercenary.
    alertYesNo({.title = tr("佣兵解雇"),
                .message = message,
                .onYes = [] {},
                .yesText = tr("取消"),
                .onNo =
                    [this, id = unit.partnerid] {
                        requestAlert<PartnerDismissed>({id}, [this, id](const PartnerDismissed& dismissed) {
                            // The mercenary that the guide points at is leaving, so its button is
                            // dropped as a target for the mark.
                            if (id == firstpartnerid_) hirebutton_ = {};
                            game_.items.addItem(dismissed.fragments);
                            game_.items.setNeedRefresh();
                            dischargeAllEquip(dismissed.pieces);
                            refreshAllInfo();
                            toast(tr("分解成功,获得{1}碎片", dismissed.fragments.count));
                        });
                        toast(tr("解雇"));
                    },
                .noText = tr("解雇")});
}

// Takes the equipment of a dismissed mercenary back. Pieces the store knows are changed in place,
// the others are added.
void ThroneDefense::dischargeAllEquip(const std::vector<Equip>& pieces) {
    for (const Equip& returned : pieces) {
        if (const Equip piece = game_.items.find(returned->eid)) {
            // The slot is emptied before the piece's own fields are reset, because the slot is
            // derived from them: a piece with `euser2` 2 frees slot 2, but after the reset to 1 it
            // would free slot 1 instead.
            if (piece->isEquiped())
                game_.items.setWorn(wearerOf(*piece), slotOfKind(piece->etype, piece->euser2 == 2 ? 2 : 1),
                                    0);
            piece->euser = 0;
            piece->euser2 = 1;
            continue;
        }
        // A piece that the store never had comes into the bag as the reply gives it, taken off.
        auto piece = std::make_shared<EquipRecord>(*returned);
        // The record is copied, so that taking the piece off does not alter the one in the reply.
        piece->euser = 0;
        piece->euser2 = 1;
        game_.items.addEquipToBag(piece, false);
    }
    // The bag's limit is checked once after the whole batch and not for each piece.
    game_.services.get<ShellService>().checkMaxBag();
    game_.items.setNeedRefresh();
}

// Recruiting

void ThroneDefense::recruit() {
    if (checkGuideIcon(recruitGuide)) removeGuideIcon(recruitGuide);
    // Once the free recruit is used up, the fragment dialog takes over and calls back to reload
    // the lists. The callback is tied to this dialog's lifetime.
    if (getpbyfree_) return showDialog(route::ThroneRecruit{{lifetime, [this] { refreshAllInfo(); }}});
    requestAlert<Recruited>({}, [this](const Recruited& recruited) {
        // The id is stored before the reload, so that the new idle row can be recognised and its
        // hire button marked.
        firstpartnerid_ = recruited.partnerid;
        refreshAllInfo();
        toast(tr("招募成功"));
    });
}

// Guide marks

void ThroneDefense::setGuideIcon(std::string_view key) {
    kit.engine.log("setGuideIcon: " + std::string(key));
    // Each key stands for one remembered button. An unknown key, or a button whose row has been
    // destroyed, gives null and the call does nothing.
    const auto control = (key == recruitGuide ? guidebtn_
                          : key == hireGuide  ? hirebutton_
                                              : Weak<Node>{})
                             .lock();
    if (!control) return;
    badge::show(*control, Vec2{control->size().width * 0.8, control->size().height * 0.8});
}

void ThroneDefense::removeGuideIcon(std::string_view key) {
    const auto control = (key == recruitGuide ? guidebtn_
                          : key == hireGuide  ? hirebutton_
                                              : Weak<Node>{})
                             .lock();
    if (control) badge::remove(*control);
}

bool ThroneDefense::checkGuideIcon(std::string_view key) const {
    const auto control = (key == recruitGuide ? guidebtn_
                          : key == hireGuide  ? hirebutton_
                                              : Weak<Node>{})
                             .lock();
    // A button that no longer exists counts as unmarked.
    return control && badge::isOn(*control);
}

} // namespace ember::territory
