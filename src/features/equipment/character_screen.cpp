#include "features/equipment/character_screen.h"

#include "features/equipment/commands.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "engine/scene/skeleton.h"
#include "features/equipment/attributes.h"
#include "kit/notices.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/party.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

struct Tab {
    TabHost::Page page;
    const char* button;
    const char* panel;
};
constexpr Tab tabs[] = {{TabHost::Page::Equipment, "btn_tab_equip", "pnl_equip"},
                        {TabHost::Page::Mount, "btn_tab_horse", "pnl_horse"},
                        {TabHost::Page::Skills, "btn_tab_skill", "pnl_skill"}};

constexpr int pointsExchange = 5;
constexpr double heroScale = 0.8;

} // namespace

CharacterScreen::CharacterScreen(GameParts& game)
    : Screen(game.kit, "res/ui/equip.json"),
      game_(game),
      pointers_(ui),
      gear_(game.kit, game.party, ui.node("pnl_gear"), [this](int slot) { tapSlot(slot); }),
      wearing_(game),
      mount_(game, *this, ui.in("pnl_horse")),
      skills_(game, *this, ui.in("pnl_skill")) {
    bindTabs();
    onClick("btn_detail", [this] { showDialog(route::PlayerDetail{}); });
    onClick("btn_activity", [this] { openPointsExchange(); });
    wearing_.worn.connect(lifetime, [this](int slot) {
        gear_.setMark(slot, false);
        refreshUI();
    });
    addHero();
}

void CharacterScreen::bindTabs() {
    onClick("btn_tab_equip", [this] { openEquipmentTab(); });
    onClick("btn_tab_horse", [this] {
        if (!game_.passes(gate::horse) || page_ == Page::Mount) return;
        mount_.open(false);
        pointers_.remove("horse");
    });
    onClick("btn_tab_skill", [this] {
        followPointer("Skills");
        if (page_ != Page::Skills) skills_.open(false);
    });
}

void CharacterScreen::addHero() {
    const User& user = game_.user;
    for (const char* emblem : {"img_job", "img_skill_job"})
        ui.image(emblem).setPicture(getUserJobIcon(user.ujob));
    const int figure = 2 * user.ujob - (user.usex == 1 ? 1 : 0);
    auto& skeleton =
        ui.node("pnl_hero").add<Skeleton>("res/effects/hero" + toText(figure) + ".skeleton.json");
    skeleton.setScale(heroScale);
    skeleton.play(0);
}

void CharacterScreen::onShow(const route::EquipUI& args) {
    rebuild();
    guiding_ = args.guiding;
    if (args.page == Page::Mount) return mount_.open(args.guiding);
    if (args.page == Page::Skills) return skills_.open(args.guiding);
    openEquipmentTab();
    if (args.guiding) pointers_.set("weapon");
}

void CharacterScreen::rebuild() {
    guiding_ = false;
    ui.node("btn_activity").setVisible(game_.user.showActNum.contains(pointsExchange));
    mount_.showFigure();
    refreshUI();
}

void CharacterScreen::refreshUI() {
    const User& user = game_.user;
    gear_.draw(hero);
    showAttributes(ui.in("pnl_equip"), heroAttributes(game_.party));
    mount_.showSummary();
    showPowerChange(kit.messages, tr, std::exchange(shownPower_, user.zhanli), user.zhanli);
    ui.label("lbl_zhanli").setText(toText(user.zhanli));
    ui.label("lbl_name").setText("Lv." + toText(user.ulv) + " " + user.uname);
}

void CharacterScreen::openEquipmentTab() {
    select(Page::Equipment);
    reveal(Page::Equipment);
}

void CharacterScreen::select(Page page) {
    page_ = page;
    for (const Tab& tab : tabs) ui.button(tab.button).setSelected(tab.page == page);
}

void CharacterScreen::reveal(Page page) {
    if (page != page_) return;
    for (const Tab& tab : tabs) ui.node(tab.panel).setVisible(tab.page == page);
}

bool CharacterScreen::followPointer(std::string_view key) {
    if (!pointers_.remove(key)) return false;
    guiding_ = false;
    return true;
}

void CharacterScreen::showNewEquipTips(int slot) {
    gear_.setMark(slot, true);
    game_.user.newSlots.insert(slot);
    if (!isCurrent()) game_.services.get<ShellService>().setNewEquip(true);
}

void CharacterScreen::tapSlot(int slot) {
    if (slot == etype::weapon) pointers_.remove("weapon");
    gear_.setMark(slot, false);
    game_.items.worn(hero, slot) ? openCard(slot) : wearing_.choose(slot);
}

void CharacterScreen::openCard(int slot) {
    showDialog(
        route::EquipDetail{.piece = game_.items.worn(hero, slot),
                           .onLock = {lifetime, [this] { gear_.draw(hero); }},
                           .onChange = {lifetime, [this, slot](const Equip&) { wearing_.choose(slot); }},
                           .isNew = game_.user.newSlots.erase(slot) > 0,
                           .guiding = std::exchange(guiding_, false)});
}

void CharacterScreen::suggestReroll(int slot) {
    if (game_.user.zhanli >= shownPower_) return;
    const auto countHint = [this](const equipment::GuideCounted&) { ++game_.user.guideIndex3; };
    alertYesNo({.title = tr("装备洗炼"),
                .message = tr("换更好的装备战力却下降了,快去洗炼试试"),
                .onYes =
                    [this, slot, countHint] {
                        if (game_.items.worn(hero, slot)) openCard(slot);
                        requestAlert<equipment::GuideCounted>({}, countHint);
                    },
                .yesText = tr("前往"),
                .onNo = [this, countHint] { requestAlert<equipment::GuideCounted>({}, countHint); }});
}

void CharacterScreen::openPointsExchange() {
    if (isExchangeOver_) return toast(tr("活动结束"));
    requestAlert<PointsExchangeInfo>({}, [this](const PointsExchangeInfo& exchange) {
        if (exchange.exchange.secondsLeft > 0) return showDialog(exchange.exchange);
        isExchangeOver_ = true;
        toast(tr("活动结束"));
    });
}

} // namespace ember
