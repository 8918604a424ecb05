/*
 * Supplies two ready-made battle replies by parsing JSON text. The boss fight is one constant; the
 * trial is put together from generated rounds and two variants of the same fight. Both take it for
 * granted that the text parses, so an edit has to keep the JSON valid.
 */
#include "battle/canned_logs.h"

#include "core/text.h"

namespace ember::battle {
namespace {

// The ids 10 to 12 and 20 to 22 in the rounds stand for the three records of the first and of the
// second list. Some log entries have blanks after their commas and others none, so a reader of
// them must accept both.
constexpr std::string_view bossFight = R"([1, {
  "type": "pvb", "battletime": 60, "nowmid": 23, "stat": [85, 90, 0, 0, 15.75],
  "log": [2, [
    [{"name": "艾琳", "job": 3, "sex": 2, "lv": 42, "hp": 10844, "mp": 3986, "picindex": 13001, "horse": 1},
     {"name": "莉娅", "job": 3, "sex": 2, "lv": 42, "hp": 10844, "mp": 3986, "picindex": 13003, "horse": 1},
     {"name": "薇拉", "job": 3, "sex": 2, "lv": 42, "hp": 10844, "mp": 3986, "picindex": 13005, "horse": 0}],
    [{"name": "荒野魔物", "job": 0, "sex": 1, "lv": 40, "hp": 6643, "mp": 0, "picindex": 10034},
     {"name": "荒野魔物", "job": 0, "sex": 1, "lv": 40, "hp": 6643, "mp": 0, "picindex": 10034},
     {"name": "荒野魔物", "job": 0, "sex": 1, "lv": 40, "hp": 6643, "mp": 0, "picindex": 10034}]
  ], [
    [{"attid": 10, "log": ["1001, 10, 5, 3", "1,10,30301,20,1,1681", "2, 10, 26, 10, 1, 100",
                           "1,10,30301,21,1,1645", "2, 10, 26, 10, 1, 100", "1,10,30301,22,2,2898"]},
     {"attid": 20, "log": ["1,20,11,10,1,641"]},
     {"attid": 11, "log": ["1,11,14,21,1,1203"]},
     {"attid": 21, "log": ["1,21,11,12,3,0"]}],
    [{"attid": 12, "log": ["1,12,30101,22,1,2250"]},
     {"attid": 22, "log": ["1,22,11,11,1,598"]}],
    [{"attid": 10, "log": ["1,10,30901,10,6,0", "1001,10,5,3"]},
     {"attid": 20, "log": ["1,20,11,10,8,655"]}]
  ], 1320, 615, [[0], [0], [0]], 0, 0]
}])";

// Ten rounds are just enough for the blows in trialRound to bring down all three monsters: 16810
// against 16500 HP, 19570 against 19400, and 16100 against 16000. After nine, all three would
// still stand.
constexpr int trialRoundCount = 10;

std::string trialRound(int round) {
    // Runs 2, 1, 0 and begins again. The number is set inside a JSON string: the first raw literal
    // leaves the quote open after "1001,10,5," and the next one closes it.
    const std::string shield = toText(2 - round % 3);
    return R"([
      {"attid": 10, "log": ["1001,10,5,)" +
           shield + R"(", "1,10,30301,20,1,1681", "1,10,30301,21,1,1645",
                            "1,10,30301,22,1,1610"]},
      {"attid": 11, "log": ["1,11,14,21,1,312", "1001,21,25,2"]},
      {"attid": 20, "log": ["1,20,11,10,1,284"]}])";
}

/// The wounds are further fields of the hero's record and of the partner's.
std::string trialFight(const std::string& heroWounds, const std::string& partnerWounds) {
    // The wounds are pasted straight after the last field of a record, so a text that is not empty
    // has to begin with a comma.
    std::vector<std::string> rounds;
    for (int round = 0; round < trialRoundCount; ++round) rounds.push_back(trialRound(round));
    return R"([1, [
      [{"name": "艾琳", "job": 3, "sex": 2, "lv": 42, "hp": 10844, "mp": 3986, "picindex": 13001)" +
           heroWounds + R"(},
       {"name": "学徒", "job": 3, "sex": 1, "lv": 42, "hp": 3164, "mp": 234, "picindex": 14003)" +
           partnerWounds + R"(}],
      [{"name": "荒野魔物", "job": 0, "sex": 1, "lv": 40, "hp": 16500, "mp": 0, "picindex": 10034},
       {"name": "荒野魔物", "job": 0, "sex": 1, "lv": 41, "hp": 19400, "mp": 0, "picindex": 10035},
       {"name": "荒野魔物", "job": 0, "sex": 1, "lv": 42, "hp": 16000, "mp": 0, "picindex": 10033}]
    ], [)" +
           join(rounds, ",") + "]]";
}

} // namespace

Reply cannedBossFight() {
    return Reply(Value::parse(bossFight).value());
}

Reply cannedTrial() {
    // The second fight begins with the hero at 8000 of 10844 HP and the partner at 1000 of 3164.
    const std::string fights = trialFight("", "") + "," +
                               trialFight(R"(, "hp2": 8000, "mp2": 1200)", R"(, "hp2": 1000, "mp2": 100)");
    const std::string record = R"({"type": "pet", "logtype": "multi", "stat": [85, 90, 0, 0, 15.75],
      "prize": {"item": [{"itemid": 11, "count": 20}]}, "log": [)" +
                               fights + "]}";
    // The leading 1 gives the reply the same outer form as the boss fight.
    return Reply(Value::parse("[1," + record + "]").value());
}

} // namespace ember::battle
