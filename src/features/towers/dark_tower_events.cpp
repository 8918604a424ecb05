/*
 * Draws the four events of the Dark Tower from state_ and the counters, which showState must have
 * set before. An id in the state tells by its range whether the enemy is a boss, a wave of
 * monsters or a player. Bosses and monsters are drawn at once, while a player's data is requested
 * and filled in when the reply comes, provided that shownCount_ has not moved on. The victory
 * event has two faces, one before the search and one after it, and the second shares listFound
 * with the search itself.
 */
#include "features/towers/dark_tower.h"

#include "contracts/game_parts.h"
#include "kit/faces.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/portraits.h"
#include "model/user.h"

// How the Dark Tower draws the event that the server has dealt.
namespace ember {
namespace {

constexpr Amount firstPlayerUid = 10000, firstMonsterWave = 1000;
enum class Enemy { None, Boss, Monsters, Player };

// The limits belong to the lower kind: 1000 is still a boss, 1001 to 10000 are monsters, and
// players start at 10001. Zero and negative ids mean no enemy. The tests must run from the highest
// limit down, or a player's id would be taken for a monster's.
Enemy kindOf(Amount id) {
    if (id > firstPlayerUid) return Enemy::Player;
    if (id > firstMonsterWave) return Enemy::Monsters;
    if (id >= 1) return Enemy::Boss;
    return Enemy::None;
}

constexpr const char* buyFace = "res/ui/button/btn_111.png";
constexpr const char* openFace = "res/ui/button/btn_101.png";
constexpr const char* spentFace = "res/ui/button/btn_102_01.png";
constexpr double portraitScale = 0.7;

/// Where a player's full-body picture is cut, by job from 1 and sex from 1.
Rect portraitPart(int job, int sex) {
    constexpr std::array<std::array<std::array<double, 2>, 2>, 3> origins{
        {{{{180, 140}, {200, 130}}}, {{{185, 260}, {190, 130}}}, {{{200, 180}, {185, 200}}}}};
    // Job 2 with sex 1 reads row 1, column 0, and gives a cut of 258 by 410 starting at 185, 260.
    // A job outside 1 to 3 takes the nearest row, and a sex other than 1 takes the second column.
    const auto& origin = origins.at(static_cast<std::size_t>(std::clamp(job, 1, 3) - 1)).at(sex == 1 ? 0 : 1);
    return {origin[0], origin[1], 258, 410};
}

// Builds the name of a slot's node: "lbl_playerinfo" and 2 give "lbl_playerinfo2".
std::string slotName(const char* stem, int slot) {
    return stem + toText(slot);
}

} // namespace

// The rewards hang on the slot alone, not on the enemy in it. They serve both the text before a
// fight and the list after a victory; an unknown slot has none.
std::vector<RewardItem> DarkTowerScreen::slotRewards(int slot) const {
    switch (slot) {
    case 1: return {{item::artifactFragment, 1}, {item::mountStone, 1}};
    case 2: return {{item::mountStone, 1}};
    case 3: return {{item::skillBook, 1}};
    default: return {};
    }
}

void DarkTowerScreen::drawEnemies() {
    for (int slot = 1; slot <= DarkTowerState::slots; ++slot) drawSlot(slot);
}

void DarkTowerScreen::drawSlot(int slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    // Hidden first, because a player's portrait arrives later and an undiscovered slot has none;
    // otherwise the last event's portrait would stay.
    ui.node(slotName("img_playpic", slot)).setVisible(false);
    Label& name = ui.label(slotName("lbl_playerinfo", slot));
    Label& power = ui.label(slotName("lbl_playerzhanli", slot));
    Label& gift = ui.label(slotName("lbl_playergift", slot));
    std::string rewards = tr("战胜可获得");
    // An undiscovered slot reveals neither enemy nor exact rewards, just a rough amount by its
    // place: slot 1 reads index 0, the largest. Slots count from 1 and the arrays from 0.
    if (!state_.shown[index]) {
        constexpr std::array treasures{"大量", "中等", "小份"};
        name.setText("");
        power.setText("");
        gift.setText(tr("    {1}宝物", tr(treasures.at(index))));
        ui.image(slotName("img_player", slot)).setPicture("res/ui/images2/img_217.jpg");
        return;
    }
    for (const RewardItem& reward : slotRewards(slot))
        rewards = rewards + " " + game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count);
    ui.image(slotName("img_player", slot)).setPicture("res/ui/images2/img_218.jpg");
    const Amount id = state_.enemy[index];
    // Cleared for all kinds, since only a player's reply fills in the fighting power.
    power.setText("");
    switch (kindOf(id)) {
    // Returns early because the player's name, gift text and portrait are set by the reply.
    case Enemy::Player: return drawPlayerSlot(slot, id, rewards);
    case Enemy::Monsters:
        name.setText(tr("一大波小怪向你袭来"));
        drawPortrait(slot, "res/ui/images2/img_225.png", {0, 0, 184, 308});
        break;
    case Enemy::Boss: {
        // The boss's id is also its key in the table, which gives the level and the name.
        const Value& boss = game_.tables.cfgDarkTower.checked(id);
        name.setText("Lv" + boss["lv"].text() + "." + boss["name"].text());
        drawPortrait(slot, "res/ui/images2/img_224.png", {20, 0, 184, 308});
        break;
    }
    case Enemy::None: name.setText(""); break;
    }
    gift.setText(rewards);
    gift.setVisible(true);
}

void DarkTowerScreen::drawPlayerSlot(int slot, Amount uid, std::string rewards) {
    // The rewards text is captured by value, as the reply comes after drawSlot has ended. The
    // reply adds the keys that the player carries, or leaves the text alone if there are none.
    request<towers::PlayerById>(
        {uid}, [this, slot, rewards, shown = shownCount_](const towers::PlayerById& enemy) {
            if (shown != shownCount_) return; // another event is on the screen now
            ui.label(slotName("lbl_playerinfo", slot)).setText("Lv" + toText(enemy.ulv) + "." + enemy.uname);
            ui.label(slotName("lbl_playerzhanli", slot)).setText(tr("战力:{1}", enemy.zhanli));
            Label& gift = ui.label(slotName("lbl_playergift", slot));
            gift.setText(enemy.keys != 0 ? tr("{1} 钥匙*{2}", rewards, enemy.keys) : rewards);
            gift.setVisible(true);
            drawPortrait(slot, getUserImg(enemy.ujob, enemy.sex), portraitPart(enemy.ujob, enemy.sex));
        });
}

void DarkTowerScreen::drawPortrait(int slot, const std::string& picture, Rect part) {
    // Without a picture the portrait stays hidden, as drawSlot has left it.
    if (picture.empty()) return;
    Image& portrait = ui.image(slotName("img_playpic", slot));
    portrait.setPicture(picture, part);
    portrait.setScale(portraitScale);
    portrait.setVisible(true);
}

void DarkTowerScreen::drawMerchant() {
    ui.image("img_olditem").setPicture(game_.tables.itemPicture(towers::keyItem));
    // The price grows with the player's level: ten levels cost ten times keyPricePerLevel. It is
    // for display, and buyKey books what the reply says.
    ui.label("lbl_itemgcost").setText(tr("{1}金币", game_.user.ulv * towers::keyPricePerLevel));
    // Shows the keys left out of the merchant's stock. When none is left the button only changes
    // its picture; the refusal itself is in buyKey.
    ui.label("lbl_hasbuykey")
        .setText(toText(towers::merchantKeys - myBuyKey_) + "/" + toText(towers::merchantKeys));
    ui.button("btn_buyit").setPicture(myBuyKey_ < towers::merchantKeys ? buyFace : spentFace);
}

void DarkTowerScreen::drawChest() {
    isOpened_ = isOpened_ || state_.isopen;
    ui.label("lbl_openbox").setText(tr("10把钥匙"));
    ui.button("btn_open").setPicture(isOpened_ ? spentFace : openFace);
}

void DarkTowerScreen::drawVictory() {
    // A positive id means the beaten enemy has not been searched yet. The nodes of both faces are
    // set each time, since the panel may still show the other one.
    const bool searchable = state_.searchid > 0;
    for (const char* searching : {"pnl_nofind", "pnl_enemy", "btn_find"})
        ui.node(searching).setVisible(searchable);
    ui.node("pnl_find").setVisible(!searchable);
    if (!searchable) {
        // After a search the state tells only the place of the fight, so the slot's usual rewards
        // and a key are listed by name. The count of 0 is never seen, as counts are switched off.
        auto things = slotRewards(state_.place);
        things.push_back({.itemid = towers::keyItem, .count = 0});
        return listFound(things, false);
    }
    // Emptied here because only a beaten player has a fighting power to show.
    ui.label("lbl_enemyzhanli").setText("");
    const Amount id = state_.searchid;
    switch (kindOf(id)) {
    case Enemy::Player:
        request<towers::PlayerById>({id}, [this, shown = shownCount_](const towers::PlayerById& enemy) {
            if (shown != shownCount_) return;
            // The icon is passed empty so that drawBeaten leaves the image alone; the head picture
            // is loaded on the next line.
            drawBeaten(enemy.uname, "", tr("等级:{1}", enemy.ulv));
            kit.loadExternalTexture(ui.image("img_icon"), getUserHeadImg(enemy.ujob, enemy.sex));
            ui.label("lbl_enemyzhanli").setText(tr("战力:{1}", enemy.zhanli));
        });
        return;
    case Enemy::Monsters:
        return drawBeaten(tr("一大波小怪"), "res/ui/images2/img_227.png", tr("一大波小怪尸体"));
    case Enemy::Boss: {
        const Value& boss = game_.tables.cfgDarkTower.checked(id);
        return drawBeaten(boss["name"].text(), "res/ui/images2/img_226.png",
                          "Lv." + boss["lv"].text() + " " + boss["name"].text());
    }
    case Enemy::None: return;
    }
}

void DarkTowerScreen::drawBeaten(const std::string& name, const std::string& icon, const std::string& level) {
    ui.rich("lbl_victory")
        .setRuns({rte(tr("恭喜你战胜"), 25, color::white), rte(name, 25, color::orange),
                  rte("!", 25, color::white)});
    if (!icon.empty()) ui.image("img_icon").setPicture(icon);
    ui.label("lbl_enemylv").setText(level);
}

void DarkTowerScreen::listFound(const std::vector<RewardItem>& things, bool withCounts) {
    // The layout is filled up to three places and the rest are hidden: two things show places 1
    // and 2 and hide 3. Entries past the third are not drawn.
    constexpr std::size_t shownAtMost = 3;
    for (std::size_t place = 0; place < shownAtMost; ++place) {
        const std::string number = toText(static_cast<int>(place + 1));
        const bool used = place < things.size();
        ui.node("Image_getItem" + number).setVisible(used);
        if (!used) continue;
        const RewardItem& thing = things[place];
        const std::string name =
            thing.itemid == towers::keyItem ? tr("钥匙") : game_.tables.getItemName(thing.itemid);
        ui.image("img_item" + number).setPicture(game_.tables.itemPicture(thing.itemid));
        ui.label("lbl_getItem" + number).setText(withCounts ? name + "*" + toText(thing.count) : name);
    }
}

} // namespace ember
