#include "features/shell/player_sync.h"

#include "contracts/client.h"
#include "contracts/equipment.h"
#include "contracts/fight.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "features/shell/commands.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/uinfo.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int levelsWithNewSkill[] = {5, 10, 15, 20, 25, 30};
constexpr int partnerLevel = 15;

void setExpBounds(const ConfigData& tables, User& user) {
    constexpr Amount boundWithoutTables = 240;
    if (!tables.cfgUserlv.has(1)) {
        user.ulvExpMin = 0;
        user.ulvExpMax = boundWithoutTables;
        return;
    }
    const Value& row = tables.cfgUserlv.checked(std::max(1, user.ulv));
    user.ulvExpMin = row["allexp"].whole();
    user.ulvExpMax = row["maxexp"].whole();
}

/// What the server is told of the static tables: 0, or the number of the first one that is missing.
int selfCheckCode(const ConfigData& tables) {
    constexpr int firstEquipment = 11001;
    if (!tables.cfgEquip.has(firstEquipment)) return 1;
    if (!tables.cfgMap.has(1)) return 2;
    if (!tables.cfgUserlv.has(1)) return 3;
    return tables.cfgBuyCoin.empty() ? 4 : 0;
}

} // namespace

void PlayerSync::loadUinfo() {
    request<shell::PlayerInfo>({}, [this](const shell::PlayerInfo& reply) { onLoadUinfo(reply.uinfo); },
                               {.onRefused = unmentioned});
}

void PlayerSync::onLoadUinfo(const Uinfo& uinfo) {
    User& user = game_.user;
    const int levelBefore = user.ulv;
    uinfo.copyTo(user);
    // The player is the one who logged in: information about anyone else, or about no one, is a reply
    // that does not fit, and must not end the session.
    if (kit.session.uid != 0 && user.uid != kit.session.uid) {
        if (uinfo.hasUid) kit.errors.reportSkipped(Error("玩家信息不属于当前玩家: " + toText(user.uid)));
        user.uid = kit.session.uid;
    }
    kit.session.uid = user.uid;
    if (user.ulv != levelBefore) changeLevel(levelBefore, user.ulv);

    game_.services.get<HomeService>().refreshUinfoDisplay();
    game_.services.get<ShellService>().refreshHeader();
    game_.services.get<ShellService>().checkMaxBag();
    game_.ledger.uinfoRead();
}

void PlayerSync::changeLevel(int from, int to) {
    setExpBounds(game_.tables, game_.user);
    if (from == 0) {
        request<shell::SelfCheck>({selfCheckCode(game_.tables)}, {});
    } else if (std::ranges::count(levelsWithNewSkill, to) > 0) {
        game_.services.get<EquipmentService>().setSkillNewIcon();
    }
    game_.client.platform.doSubmitGameInfo();
    if (from <= 0 || to < from) return;

    if (from < partnerLevel && to >= partnerLevel) game_.services.get<ShellService>().setGuide("partner");
    request<shell::LevelRefresh>({}, {});
    game_.services.get<FightService>().onLvChange(from, to);
}

} // namespace ember
