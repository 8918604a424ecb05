#include "features/countries/get_rewards.h"

#include "contracts/game_parts.h"
#include "features/countries/commands.h"
#include "model/config_data.h"
#include "model/ledger.h"

namespace ember {
namespace {

constexpr std::size_t slots = 4;
constexpr int coinItem = 1, reputationItem = 8;

} // namespace

GetRewards::GetRewards(GameParts& game) : Dialog(game.kit, "res/ui/get_rewards.json"), game_(game) {
    onClick("btn_get", [this] { press(); });
}

void GetRewards::onShow(const route::GetRewards& args) {
    kind_ = args.kind;
    ui.rich("rich_text").setRuns(args.text);
    showSlots("gift", args.gifts);
    showSlots("other", args.others);
    ui.node("pnl_others").setVisible(!args.others.empty());
    ui.button("btn_get").setTitle(kind_ == "cvcSteal" ? tr("确定") : tr("领取奖励"));
    const bool named = kind_ == "cvcHun" && !args.killed.empty();
    ui.label("lbl_killed").setText(named ? tr("击杀{1}获得", args.killed) : "");
}

void GetRewards::showSlots(std::string_view row, const std::vector<RewardItem>& items) {
    for (std::size_t at = 0; at < slots; ++at) {
        const std::string slot = std::string(row) + std::to_string(at + 1);
        ui.node("img_" + slot).setVisible(at < items.size());
        if (at >= items.size()) continue;
        const RewardItem& item = items[at];
        ui.image("img_" + slot + "_icon").setPicture(game_.tables.itemPicture(item.itemid));
        ui.label("lbl_" + slot).setText(game_.tables.getItemName(item.itemid) + "X" + toText(item.count));
    }
}

void GetRewards::press() {
    close();
    if (kind_ != "cvcHun") return;
    requestAlert<countries::HuntReward>({}, [this](const countries::HuntReward& reward) {
        std::vector<RewardItem> won{{.itemid = coinItem, .count = reward.coins}};
        won.insert(won.end(), reward.items.begin(), reward.items.end());
        if (reward.reputation != 0) won.push_back({.itemid = reputationItem, .count = reward.reputation});
        game_.ledger.addItemArr(won);
    });
}

} // namespace ember
