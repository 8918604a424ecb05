/*
 * Runs two draw pools whose four buttons share one path: `ask` confirms a paid draw, `send` issues
 * the command, and the reply goes through `paid` and then `announce`. A `Draw` record carries the
 * pool, size, command, price and button along that path. `free_` matters only to the single draw
 * of the first pool; it is set when the dialog is shown and cleared once a free draw has been
 * answered.
 */
#include "features/activities/festival/draw_pools.h"

#include "features/activities/festival/commands.h"
#include "features/activities/festival/rules.h"

#include "contracts/game_parts.h"
#include "kit/notices.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double hintSize = 22;
constexpr double priceSize = 20;

/// The pool's name and the question before each paid draw.
struct Pool {
    const char* name;
    const char* one;
    const char* ten;
};
// Indexed by `Draw::pool`. The prices are written out in these questions and again in the
// constructor's table, so a change must be made in both.
constexpr Pool pools[] = {
    {"赤霄神兵库", "消耗80钻石抽取一次赤霄神兵库,是否继续?", "消耗680钻石抽取十次赤霄神兵库,是否继续?"},
    {"轩辕神兵库", "消耗180钻石抽取一次轩辕神兵库,是否继续?", "消耗1688钻石抽取十次轩辕神兵库,是否继续?"},
};

} // namespace

DrawPools::DrawPools(GameParts& game) : Dialog(game.kit, "res/ui/activity10.json"), game_(game) {
    // The price given here feeds only the notice beside the button; the diamonds deducted are
    // those in the server's reply.
    const Draw draws[] = {
        {0, false, "getAct10one", 80, "btn_one_1"},
        {0, true, "getAct10Ten", 680, "btn_ten_1"},
        {1, false, "getAct10oneH", 180, "btn_one_2"},
        {1, true, "getAct10TenH", 1688, "btn_ten_2"},
    };
    // Each handler copies its record, because the array ends with the constructor.
    for (const Draw& draw : draws) onClick(draw.button, [this, draw] { ask(draw); });
    onClick("btn_close2", [this] { close(); });
}

void DrawPools::onShow(const route::Activity10& args) {
    showFree(args.freeDraw);
    showHints();
}

// Keeps the flag and the widgets in step: the free label and the price of the first pool's single
// draw are never shown together.
void DrawPools::showFree(bool free) {
    free_ = free;
    ui.node("lbl_free").setVisible(free);
    ui.node("img_price_1").setVisible(!free);
    ui.node("lbl_price_1").setVisible(!free);
}

void DrawPools::showHints() {
    const int level = game_.user.ulv;
    for (int pool = 0; pool < 2; ++pool) {
        const auto [low, high] = festival::poolLevels(pool, level);
        // Pools count from 0 but their widgets from 1, so pool 0 fills `rich_hint_1` and
        // `lbl_ten_1`.
        const std::string suffix = "_" + toText(pool + 1);
        ui.rich("rich_hint" + suffix)
            .setRuns({rte(tr("可获得"), hintSize, color::white),
                      rte(tr("{1}或{2}级", low, high), hintSize, color::blue3),
                      rte(tr("紫装"), hintSize, color::purple), rte(tr("、"), hintSize, color::white),
                      rte(tr("橙装"), hintSize, color::orange)});
        ui.label("lbl_ten" + suffix).setText(tr("{1}级橙装", festival::tenDrawLevel(pool, level)));
    }
}

void DrawPools::ask(const Draw& draw) {
    // A ten-draw or a draw from the second pool is paid for even while `free_` is set.
    const bool free = draw.pool == 0 && !draw.ten && free_;
    if (free) return send(draw, true);
    const Pool& pool = pools[draw.pool];
    alertYesNo({.title = tr(pool.name), .message = tr(draw.ten ? pool.ten : pool.one), .onYes = [this, draw] {
                    send(draw, false);
                }});
}

// `free` is settled in `ask` and travels with the request, so the reply is handled by what was
// asked and not by the flag's later value. Ten draws always count as paid. One reply type serves
// both pools, with `draw.command` telling them apart.
void DrawPools::send(const Draw& draw, bool free) {
    if (draw.ten) {
        return requestAs<festival::DrawTen>(draw.command, {},
                                            [this, draw](const festival::DrawTen& drawn) {
                                                paid(draw, drawn.spent, false);
                                                announce(drawn.pieces);
                                            },
                                            {.loading = Loading::AtOnce});
    }
    requestAs<festival::DrawOne>(draw.command, {},
                                 [this, draw, free](const festival::DrawOne& drawn) {
                                     paid(draw, drawn.spent, free);
                                     announce({drawn.piece});
                                 },
                                 {.loading = Loading::AtOnce});
}

void DrawPools::paid(const Draw& draw, Amount spent, bool free) {
    // A free draw uses up the flag and returns before any diamonds are booked or a price notice
    // appears.
    if (free) return showFree(false);
    // The ledger adds, so spending is passed as a negative amount.
    game_.ledger.addUserUg(-spent);
    showMessageNode(ui.node(draw.button), tr("-{1}钻石", draw.price), color::gold, priceSize);
}

void DrawPools::announce(const std::vector<Equip>& pieces) {
    for (const Equip& piece : pieces) {
        const Value* row = game_.tables.cfgEquip.lookup(piece->ceid);
        // A piece whose `ceid` has no row in the table is neither announced nor put in the bag;
        // the others go on.
        if (!row) continue;
        // `advp` outranks the stars: 1500 reads as a double artifact, 300 as an artifact, and 0
        // falls back to the star's name. The colour below follows the same split, with one colour
        // for both kinds of artifact.
        const std::string quality = piece->advp > 1000 ? tr("双属性神器")
                                    : piece->advp > 0  ? tr("神器")
                                                       : starToText(tr, piece->star);
        toast(tr("获得{1}级{2}{3}", festival::drawnBand(piece->lv), quality, (*row)["ename"].text()),
              starToColor(piece->advp > 0 ? star::artifact : piece->star));
        game_.items.addEquipToBag(piece, true);
    }
    // Requested once after the loop, so ten pieces need one refresh.
    game_.items.setNeedRefresh();
}

} // namespace ember
