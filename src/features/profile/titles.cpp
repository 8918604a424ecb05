/*
 * Lists the worn, owned and still missing titles and lets the player wear one or none. Opening it
 * rebuilds the rows, and boxes_ maps each owned title to its check box in those rows. Every change
 * of choice goes through choose(), which brings all boxes in line with chosen_. The choice takes
 * effect only when the server answers the OK button.
 */
#include "features/profile/titles.h"

#include <algorithm>
#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {
namespace {

// The order matters: the list is sorted by it in reverse, so worn titles come first and missing
// ones last.
enum class Standing { Missing, Owned, Worn };

struct ListedTitle {
    Value row;
    Standing standing;
};

std::vector<ListedTitle> listTitles(const Table& titles, const std::set<int>& owned, int worn) {
    std::vector<ListedTitle> listed;
    for (const auto& [key, row] : titles) {
        const int chid = row["chid"].integer();
        if (chid == worn) {
            listed.push_back({row, Standing::Worn});
        } else if (owned.contains(chid)) {
            listed.push_back({row, Standing::Owned});
        } else if (row["show"].integer() == 1) {
            listed.push_back({row, Standing::Missing});
        }
    }
    // Sorts by standing, then by type, both descending: owned type 3, owned type 1, missing type
    // 5. Equal titles keep their table order, as the sort is stable.
    std::ranges::stable_sort(listed, std::greater(), [](const ListedTitle& title) {
        return std::pair(title.standing, title.row["type"].integer());
    });
    return listed;
}

} // namespace

Titles::Titles(GameParts& game) : Dialog(game.kit, "res/ui/chenghao.json"), game_(game) {
    ui.list("lv_titles").setModel(kit.engine.layouts.load("res/ui/chenghao-item.json"));
    ui.node("pnl_back").setTouchable(true);
    onClick(
        root(), [this] { close(); }, sound::none);
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_ok", [this] { wearChosen(); });
}

// Overridden so that every button or tap that closes the dialog also brings the profile back.
void Titles::close() {
    showDialog(route::PlayerInfo{});
    Dialog::close();
}

void Titles::onShow(const route::ChengHaoManage& args) {
    // Without a set in the arguments, the one from the last opening is used again.
    if (args.owned) owned_ = *args.owned;
    const int worn = game_.user.uCheng;
    const auto listed = listTitles(game_.tables.cfgChenghao, owned_, worn);
    // The map points at boxes inside the rows, so it has to be emptied together with the list.
    boxes_.clear();
    ui.list("lv_titles").clear();
    for (const auto& [row, standing] : listed) addRow(row, standing != Standing::Missing);
    ui.list("lv_titles").scrollToTop();
    // Only worn and owned rows enter a box, so the map's size is the number achieved: 10 rows with
    // 4 boxes read as 4 and 6.
    ui.label("lbl_achieved")
        .setText(
            tr("我的称号已达成：{1}个 （未达成： {2}个）", boxes_.size(), listed.size() - boxes_.size()));
    // A worn title that has no row in the table counts as no choice, which is 0.
    choose(boxes_.contains(worn) ? worn : 0);
}

void Titles::addRow(const Value& title, bool isOwned) {
    const Ui row(ui.list("lv_titles").addRow());
    const TitleLook look = titleLook(title["type"].integer());
    row.image("img_badge").setPicture(look.frame);
    row.label("lbl_name").setText(title["name"].text());
    row.label("lbl_name").setColor(look.color);
    row.label("lbl_tips").setText(title["tips"].text());
    row.label("lbl_tips").setColor(look.tipsColor);
    row.node("lbl_missing").setVisible(!isOwned);
    CheckBox& box = row.check("checkbox");
    box.setVisible(isOwned);
    if (!isOwned) return;
    const int chid = title["chid"].integer();
    boxes_[chid] = &box;
    // A tap on the chosen title clears the choice, and on another one makes it.
    onClick(box, [this, chid] { choose(chosen_ == chid ? 0 : chid); });
}

void Titles::choose(int chid) {
    constexpr double dimmed = 0.35;
    chosen_ = chid;
    for (const auto& [title, box] : boxes_) {
        // While a title is chosen, the others are dimmed and take no touches, so it must be
        // unticked before another can be picked. With 0, all are free.
        const bool isLocked = chid != 0 && title != chid;
        box->setSelected(title == chid);
        box->setTouchable(!isLocked);
        box->setOpacity(isLocked ? dimmed : 1);
    }
}

void Titles::wearChosen() {
    requestAlert<profile::WearTitle>({chosen_}, [this](const profile::WearTitle& title) {
        // The title named in the reply is stored, not chosen_, which may have changed since the
        // request.
        game_.user.uCheng = title.worn;
        toast(tr("修改成功"));
    });
}

} // namespace ember
