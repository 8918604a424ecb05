/*
 * Lists gifts with their rewards and claims them one at a time. The list passes through giftsOf,
 * which filters by gid, then giftOrder, then fillRow for each row. A claim brings back a new list
 * as well as the rewards, so the rows are drawn again from the reply and the rewards are announced
 * and put into the item store.
 */
#include "features/activities/vip/gift_dialog.h"

#include <algorithm>

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/login.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/rich_text.h"
#include "features/activities/commands.h"
#include "features/activities/hub/banners.h"
#include "features/activities/task_grow.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {
namespace {

constexpr double rewardSize = 20;
// Gids from 80000 to 89999 are left out in both modes of giftsOf: 79999 is kept, 80000 is not, and
// 90000 is kept only when the caller asks for those beyond.
constexpr int firstActivityGid = 80000, firstAfterActivities = 90000;

/// Among the gifts not reached: those from 10000 first, then those from 200000, then the rest.
int groupOf(const GiftEntry& gift) {
    // Gifts in other states share one group, so among them the gid alone decides.
    if (gift.stat != GiftEntry::Unreached) return 0;
    if (gift.gid >= 10000 && gift.gid < 20000) return 0;
    if (gift.gid >= 200000 && gift.gid < 210000) return 1;
    return 2;
}

std::vector<GiftEntry> giftsOf(const GiftList& list, bool alsoBeyondActivities) {
    std::vector<GiftEntry> gifts;
    for (const GiftEntry& entry : list.entries)
        if (entry.gid < firstActivityGid || (alsoBeyondActivities && entry.gid >= firstAfterActivities))
            gifts.push_back(entry);
    return gifts;
}

} // namespace

std::vector<GiftEntry> giftOrder(std::vector<GiftEntry> gifts) {
    // Compares state, then group, then gid, with state and gid negated so that the higher comes
    // first. Unreached gifts 500, 10001, 10005 and 200001 come out as 10005, 10001, 200001, 500.
    std::ranges::sort(gifts, [](const GiftEntry& a, const GiftEntry& b) {
        return std::tuple(-a.stat, groupOf(a), -a.gid) < std::tuple(-b.stat, groupOf(b), -b.gid);
    });
    return gifts;
}

GiftDialog::GiftDialog(GameParts& game) : Dialog(game.kit, "res/ui/dialog-gift-new.json"), game_(game) {
    onClick("btn_cdkey", [this] { showSubDialog(route::CDkey{1}); });
}

void GiftDialog::onShow(const route::Gift& args) {
    ui.node("btn_cdkey").setVisible(!game_.client.services.get<LoginService>().hidesGiftCodes());
    // Set before draw, as fillRow looks up this layout's widgets in each added row.
    ui.list("lv_gift").setModel(kit.engine.layouts.load("res/ui/dialog-gift-item.json"));
    draw(giftsOf(args.gifts, false));
}

void GiftDialog::draw(std::vector<GiftEntry> gifts) {
    ListView& list = ui.list("lv_gift");
    list.clear();
    for (const GiftEntry& gift : giftOrder(std::move(gifts))) fillRow(list.addRow(), gift);
    list.scrollToTop();
}

void GiftDialog::fillRow(Node& row, const GiftEntry& gift) {
    Ui parts(row);
    parts.node("pnl_banner").setVisible(false);
    // pindex becomes part of a file name, so only a plain index is used; otherwise the icon stays
    // as the layout has it.
    if (hub::isPlainIndex(gift.pindex))
        kit.loadExternalTexture(parts.image("img_icon"), "res/item/gift" + gift.pindex + ".png");
    // The login day's entry is named by the days logged in, which alone would read as a bare number.
    parts.label("lbl_name").setText(gift.isLoginDay() ? tr("{1}/30天", gift.name) : gift.name);
    parts.rich("rich_reward").setRuns(rewardLine(gift));
    const bool claimable = gift.stat == GiftEntry::Reachable;
    parts.node("btn_get").setVisible(claimable);
    parts.node("lbl_wait").setVisible(!claimable);
    // The gid is copied because gift refers into the sorted list, which is gone once draw returns,
    // long before a tap.
    if (claimable) onClick(parts.node("btn_get"), [this, gid = gift.gid] { claim(gid); });
}

// Builds one line of coloured runs: an item gives its name and "*", then the count in green, and a
// piece gives a single run. Rewards with no positive itemid, and pieces whose eid is not in the
// equipment table, are left out.
Runs GiftDialog::rewardLine(const GiftEntry& gift) const {
    Runs runs;
    for (const GiftReward& reward : gift.gift) {
        if (reward.itemid <= 0) continue;
        if (reward.itemid != item::equipment) {
            const std::string name = game_.tables.getItemName(reward.itemid);
            // The colour hangs on the exact name that the table returns, not on the itemid.
            const Color nameColor = name == "钻石" ? color::purple : color::tlBlue4;
            runs.push_back({name + "*", {rewardSize, nameColor}});
            runs.push_back({toText(reward.count) + " ", {rewardSize, color::green}});
            continue;
        }
        const Value* row = game_.tables.cfgEquip.lookup(reward.eid);
        if (!row) continue;
        // For a piece, pcount carries the stars rather than a number of pieces; level and kind
        // come from the table row.
        EquipRecord piece{
            .ceid = reward.eid, .star = reward.pcount, .advp = reward.advp, .sock = reward.sock};
        piece.lv = (*row)["lv"].integer();
        piece.etype = (*row)["etype"].integer();
        // The announcement of a claimed piece, without its "获得".
        std::string text = rewardPieceText(tr, piece).substr(tr("获得").size());
        // The cut above counts the bytes of the translated word, six for "获得" in UTF-8, so
        // rewardPieceText must begin with that very word. An advanced piece takes the artifact
        // colour whatever its own stars.
        runs.push_back(
            {text + " ", {rewardSize, starToColor(piece.isAdvEquip() ? star::artifact : piece.star)}});
    }
    return runs;
}

void GiftDialog::claim(int gid) {
    requestAlert<activities::GiftClaim>({gid}, [this](const activities::GiftClaim& claim) {
        toast(tr("领取成功"));
        // Cleared before the result is looked at, so that without a new list the claimed gift's
        // button does not stay behind.
        ui.list("lv_gift").clear();
        // The new list has a result of its own: if it is not 1, its message is shown and the
        // rewards below are still booked.
        if (claim.listResult == 1) {
            draw(giftsOf(claim.list, true));
        } else {
            toast(claim.listMessage);
        }
        for (const RewardItem& reward : claim.rewards) {
            if (reward.itemid <= 0) continue;
            if (reward.piece) {
                // A piece unknown to the table is neither announced nor put into the bag.
                if (!game_.tables.cfgEquip.lookup(reward.piece->ceid)) continue;
                const EquipRecord& piece = *reward.piece;
                toast(rewardPieceText(tr, piece),
                      starToColor(piece.isAdvEquip() ? star::artifact : piece.star));
                game_.items.addEquipToBag(reward.piece, true);
                continue;
            }
            toast(tr("获得") + game_.tables.getItemName(reward.itemid) + "*" + toText(reward.count));
            game_.items.addItem(reward);
        }
        game_.ledger.loadUinfo();
    });
}

} // namespace ember
