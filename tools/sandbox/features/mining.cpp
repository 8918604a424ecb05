/*
 * Runs two mines. In the large one a player spends shovels on a grid of cells or starts timed runs
 * that bring ore; in the small one 25 deposits are opened until a gem turns up, and the rest can
 * then be bought together. Progress lives in each player's DigMine and SmallMine, while the
 * world's MineGround holds the contents, ore ranges and gems that both draw on. Ore from the mines
 * can be mixed into gems, and iron sand pays for a better tool, which raises the yield of the
 * timed runs.
 */
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/mining.h"

namespace sandbox {
namespace {

constexpr double resetWait = 7200;
constexpr int highestTool = 12, oreForGem = 100, depositCount = 25;
constexpr Amount digPrice = 400000, restPrice = 100000;
// Entry autolv - 1 is the price of leaving that level: 320 for going from 1 to 2, and 10000 from
// 11 to 12. A higher highestTool needs a further entry here.
constexpr Amount toolCosts[] = {320, 800, 1200, 1700, 2200, 2700, 3300, 4300, 5300, 7300, 10000};

// Turns the client's slot 1 to 3 into an index 0 to 2. The run lasts 2 << index hours, thus 2, 4
// or 8.
int runOf(Call& call) {
    const int slot = call.args.integer(0);
    require(slot >= 1 && slot <= 3, "参数错误");
    return slot - 1;
}

Json mineState(Call& call, const DigMine& mine) {
    const double now = call.realm.now();
    Json state{{"n", mine.shovels},
               {"timeleft", static_cast<Amount>(std::ceil(std::max(0.0, mine.resetOpensAt - now)))},
               {"autolv", mine.autolv}};
    for (int run = 0; run < 3; ++run) {
        // The hours are part of the keys: "hour2" and "hts2" for the first run, then 4 and 8.
        const std::string hours = std::to_string(2 << run);
        const auto& each = mine.runs[run];
        // A finished run counts below 0; an idle slot carries -1.
        const Amount left = static_cast<Amount>(std::ceil(each.endsAt - now));
        state["hour" + hours] = each.started ? 2 << run : 0;
        // Because the time was rounded up, a run with 0.2 seconds left still shows 1, and -1
        // appears only when collectRun would accept it. An idle slot shows -1 too; the "hour"
        // value, 0 or the run's length, tells them apart.
        state["hts" + hours] = !each.started ? -1 : left > 0 ? left : -1;
    }
    return state;
}

// The cells lie in one flat array, column after column, with mineSide cells in each. Indexes start
// at 0 here, while isDug and digCell take x and y from 1.
Json cellsOf(const DigMine& mine) {
    Json columns = Json::array();
    for (int x = 0; x < mineSide; ++x)
        columns.push_back(
            std::vector<int>(mine.cells.begin() + x * mineSide, mine.cells.begin() + (x + 1) * mineSide));
    return columns;
}

Json gemInfo(Call& call) {
    DigMine& mine = digMineOf(call.realm, call.player);
    return success(mineState(call, mine), countOf(call.player, item::ore),
                   countOf(call.player, item::ironSand));
}

Json resetMap(Call& call) {
    DigMine& mine = digMineOf(call.realm, call.player);
    require(mine.resetOpensAt <= call.realm.now(), "重置时间未到");
    newDigMap(call.realm, mine);
    // The next reset opens two hours after this one.
    mine.resetOpensAt = call.realm.now() + resetWait;
    return success(cellsOf(mine));
}

// A cell with the value 9 has been dug. Coordinates off the map give false, so digCell can ask
// about the neighbours of a border cell without checking first.
bool isDug(const DigMine& mine, int x, int y) {
    return x >= 1 && x <= mineSide && y >= 1 && y <= mineSide && mine.cells[(x - 1) * mineSide + y - 1] == 9;
}

Json digCell(Call& call) {
    DigMine& mine = digMineOf(call.realm, call.player);
    const int x = call.args.integer(0), y = call.args.integer(1);
    require(x >= 1 && x <= mineSide && y >= 1 && y <= mineSide, "参数错误");
    require(!isDug(mine, x, y), "该位置已经挖过了");
    // Digging spreads only from cells that are already 9, and only sideways, up or down, not
    // diagonally.
    require(isDug(mine, x - 1, y) || isDug(mine, x + 1, y) || isDug(mine, x, y - 1) || isDug(mine, x, y + 1),
            "该位置还不能挖");
    require(mine.shovels > 0, "矿工铲不足");
    int& cell = mine.cells[(x - 1) * mineSide + y - 1];
    Json find{{"itemid", 0}, {"count", 0}};
    // Each entry whose code equals the cell's value grants its item in an amount drawn from its
    // range. Item 0 stands for nothing, and then the reply keeps its zeros.
    for (const auto& content : stateOf<MineGround>(call.realm.world).contents) {
        if (content.code != cell || content.itemid == 0) continue;
        const Amount count =
            call.realm.world.dice.between(static_cast<int>(content.least), static_cast<int>(content.most));
        grant(call.realm, call.player, {{content.itemid, count}});
        find = {{"itemid", content.itemid}, {"count", count}};
    }
    // This has to follow the loop, which compares each entry with the cell's old value through the
    // same reference.
    cell = 9;
    --mine.shovels;
    return success(find);
}

Json startRun(Call& call) {
    const int run = runOf(call);
    DigMine& mine = digMineOf(call.realm, call.player);
    // One run at a time over all three slots. A finished run blocks a new one as well until it is
    // collected.
    for (const auto& each : mine.runs) require(!each.started, "正在自动挖矿中,请稍后");
    mine.runs[run] = {true, call.realm.now() + 3600.0 * (2 << run)};
    return success(mineState(call, mine));
}

Json collectRun(Call& call) {
    const int run = runOf(call);
    DigMine& mine = digMineOf(call.realm, call.player);
    require(mine.runs[run].started, "没有正在进行的挖矿");
    require(mine.runs[run].endsAt <= call.realm.now(), "挖矿尚未完成");
    // Level 1 gives a factor of 1 and level 12 gives 2.1. The third slot at level 12 brings
    // floor(17 * 4 * 2.1) = 142 ore before the dice shift it. The level counts at collection, so
    // an upgrade made during a run still raises its yield.
    const double factor = 1 + (mine.autolv - 1) / 10.0;
    const Amount ore =
        static_cast<Amount>(std::floor(17 * (1 << run) * factor)) + call.realm.world.dice.between(-1, 1);
    grant(call.realm, call.player, {{item::ore, ore}});
    // Emptying the slot lets startRun accept a new run and keeps this one from being collected
    // again.
    mine.runs[run] = {};
    return success(mineState(call, mine), ore);
}

Json upgradeTool(Call& call) {
    DigMine& mine = digMineOf(call.realm, call.player);
    // Also keeps the index below inside toolCosts, which has no price for the highest level.
    require(mine.autolv < highestTool, "已达到最高级");
    const Amount cost = toolCosts[mine.autolv - 1];
    require(countOf(call.player, item::ironSand) >= cost, "铁砂不足");
    charge(call.realm, call.player, {{item::ironSand, cost}});
    ++mine.autolv;
    return success(cost, mine.autolv);
}

Json mixGem(Call& call) {
    const int kind = call.args.integer(0);
    require(kind >= 1 && kind <= 6, "参数错误");
    require(countOf(call.player, item::ore) >= oreForGem, "矿石不足");
    charge(call.realm, call.player, {{item::ore, oreForGem}});
    // The gem's item id comes from its kind: kind 3 gives item 301.
    grant(call.realm, call.player, {{kind * 100 + 1, 1}});
    return success(kind * 100 + 1, 1, oreForGem);
}

// The small mine

Amount untilDailyReset(const Realm& realm) {
    // The day turns at 6:00 in the realm's time zone, which the shift moves to a multiple of
    // 86400. One second before, the result is 1; at 6:00 sharp it is 86400, so it never reaches 0.
    constexpr Amount day = 86400, shift = (Realm::timeZone - 6) * 3600;
    return day - (static_cast<Amount>(realm.now()) + shift) % day;
}

// The "smallmine" counter grows with free digs only. The lower bound keeps the answer from going
// negative if the allowance falls below what was used today.
int freeDigsLeft(Call& call) {
    return std::max(0, stateOf<MineGround>(call.realm.world).freeDigsADay - call.player.today["smallmine"]);
}

// A deposit with rich 2 holds a gem. Once it is dug, digDeposit refuses further digs and takeAll
// becomes possible.
bool gemFound(const SmallMine& mine) {
    return std::ranges::any_of(mine.deposits, [](const auto& each) { return each.dug && each.rich == 2; });
}

Json smallMineInfo(Call& call) {
    SmallMine& mine = smallMineOf(call.realm, call.player);
    Json touched = Json::array();
    // Indexed by rich: 0 for poor ore, 1 for rich ore, 2 for gems. The reply gives rich, poor,
    // then gems, whereas renewSmallMine gives poor before rich.
    int left[3] = {};
    for (int id = 0; id < depositCount; ++id) {
        const auto& each = mine.deposits[id];
        if (each.dug)
            touched.push_back({{"mineid", id}, {"isget", 1}, {"rich", each.rich}});
        else
            ++left[each.rich];
    }
    return success(touched, untilDailyReset(call.realm), freeDigsLeft(call), left[1], left[0], left[2]);
}

Amount oreOf(Call& call, const SmallMine::Deposit& deposit) {
    const auto& range = deposit.rich == 1 ? stateOf<MineGround>(call.realm.world).richOre
                                          : stateOf<MineGround>(call.realm.world).poorOre;
    return call.realm.world.dice.between(static_cast<int>(range[0]), static_cast<int>(range[1]));
}

Json digDeposit(Call& call) {
    SmallMine& mine = smallMineOf(call.realm, call.player);
    const int id = call.args.integer(0);
    require(id >= 0 && id < depositCount, "参数错误");
    require(!mine.deposits[id].dug, "该矿藏已经挖过了");
    require(!gemFound(mine), "宝石已经挖到了");
    // The ids form five rows of five. The first row is always open; elsewhere a neighbour must be
    // dug, so 7 opens from 2, 12, 6 or 8. The tests on id % 5 keep 10 from counting as a neighbour
    // of 9, which ends the row above.
    const bool reachable =
        id < 5 || mine.deposits[id - 5].dug || (id + 5 < depositCount && mine.deposits[id + 5].dug) ||
        (id % 5 > 0 && mine.deposits[id - 1].dug) || (id % 5 < 4 && mine.deposits[id + 1].dug);
    require(reachable, "该矿藏还不能挖");
    // A free dig is used up first and counted; without one the dig costs coins and leaves the
    // counter alone.
    const Amount price = freeDigsLeft(call) > 0 ? 0 : digPrice;
    if (price > 0)
        charge(call.realm, call.player, {{item::coins, price}});
    else
        ++call.player.today["smallmine"];
    auto& deposit = mine.deposits[id];
    deposit.dug = true;
    const auto& gems = stateOf<MineGround>(call.realm.world).gems;
    const int itemid = deposit.rich == 2 ? call.realm.world.dice.pick(gems) : item::ore;
    const Amount count = deposit.rich == 2 ? 1 : oreOf(call, deposit);
    grant(call.realm, call.player, {{itemid, count}});
    return success(itemid, count, price);
}

Json takeAll(Call& call) {
    SmallMine& mine = smallMineOf(call.realm, call.player);
    require(gemFound(mine), "请先挖到宝石");
    Amount ore = 0, left = 0;
    // Adds up a draw for each deposit still closed, which also sets the price: five of them cost
    // 500000 coins. The mine is renewed only afterwards, as that replaces the deposits being
    // counted.
    for (auto& each : mine.deposits) {
        if (each.dug) continue;
        ++left;
        ore += oreOf(call, each);
    }
    charge(call.realm, call.player, {{item::coins, restPrice * left}});
    grant(call.realm, call.player, {{item::ore, ore}});
    newSmallMine(call.realm, mine);
    return success(item::ore, ore);
}

Json renewSmallMine(Call& call) {
    SmallMine& mine = smallMineOf(call.realm, call.player);
    newSmallMine(call.realm, mine);
    int left[3] = {};
    for (const auto& each : mine.deposits) ++left[each.rich];
    return success(untilDailyReset(call.realm), left[0], left[1]);
}

} // namespace

void addMining(Handlers& handlers) {
    handlers.player["getGemInfo"] = gemInfo;
    handlers.player["getGemInfo2"] = [](Call& call) {
        return success(cellsOf(digMineOf(call.realm, call.player)));
    };
    handlers.player["refreshGem"] = resetMap;
    handlers.player["getMineByXY"] = digCell;
    handlers.player["autoGem"] = startRun;
    handlers.player["getGemAward"] = collectRun;
    handlers.player["upAutoGemLv"] = upgradeTool;
    handlers.player["mixGem"] = mixGem;
    handlers.player["getMineInfo"] = smallMineInfo;
    handlers.player["getMine"] = digDeposit;
    handlers.player["getAllMine"] = takeAll;
    handlers.player["refreshMine"] = renewSmallMine;
}

} // namespace sandbox
