#pragma once

#include <fmt/format.h>

#include "battle/fighting.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember::battle {

/// A role's record. `more` is further fields, which win over the usual ones.
inline std::string record(int picture, const std::string& more = "") {
    return fmt::format(
        R"({{{4}{3}"name":"R{0}","job":{1},"sex":1,"lv":42,"hp":1000,"mp":{2},"picindex":{0}}})", picture,
        picture > 13000 ? 1 : 0, picture > 13000 ? 200 : 0, more.empty() ? "" : ",", more);
}

/// A fight of one round, as the server writes it.
struct Script {
    /// The texts of each turn.
    std::vector<Texts> turns;
    int result = 1;
    Texts players = {record(13001)};
    Texts enemies = {record(10001)};
    /// The rest of the log, from the experience on.
    std::string prize = "0,0,[]";
    std::string type = "pvb";

    std::string log() const {
        Texts written;
        for (const auto& turn : turns) written.push_back(R"({"log":[")" + join(turn, R"(",")") + R"("]})");
        return fmt::format("[{},[[{}],[{}]],[[{}]],{}]", result, join(players, ","), join(enemies, ","),
                           join(written, ","), prize);
    }
    std::string payload() const {
        return fmt::format(R"([1,{{"type":"{}","battletime":25,"nowmid":23,"log":{}}},2])", type, log());
    }
};

inline Reply replyOf(const std::string& payload) {
    return Reply(Value::parse(payload).value());
}

inline const Texts oneBlow = {"1,10,12,20,1,100"};

/// In the game, without the crash screen of the test configuration.
class FightTest : public ClientTest {
protected:
    void SetUp() override {
        start("mid");
        kit().config.isTest = false;
        game().user.showHpMpValue = 1;
        game().services.get<FightService>().setSpeed(1);
    }

    /// Notes every call in `finishes`.
    FinishHandler noteFinish() {
        return [this](const std::optional<ResultData>& data) { finishes.push_back(data); };
    }

    /// Plays on the shared screen.
    void play(const Reply& reply, BattleType type = BattleType::Pvb, int mapId = 1) {
        game().services.get<FightService>().start2(lifetime, type, mapId, answerOf(reply),
                                                   {.onFinish = noteFinish()});
    }
    battle::FightAnswer answerOf(const Reply& reply) {
        return battle::FightAnswer::read(game().tables, reply);
    }
    void play(const Script& script, BattleType type = BattleType::Pvb, int mapId = 1) {
        play(replyOf(script.payload()), type, mapId);
    }

    Ui role(int id) { return *widget("role_" + toText(id)).node; }
    std::string hp(int id) { return role(id).label("hp_value").text(); }
    std::string mp(int id) { return role(id).label("mp_value").text(); }
    /// Of every visible widget of that name.
    Texts textsOf(const std::string& name) {
        Texts found;
        for (const auto& each : widgets()) {
            if (each.name == name) found.push_back(each.text);
        }
        return found;
    }
    std::string digits() { return join(textsOf("damage_digit"), ""); }

    std::vector<std::optional<ResultData>> finishes;
};

} // namespace ember::battle
