/*
 * Turns the texts of a fight log into the steps in which they are shown. readTurnText parses one
 * text, TurnSorter puts the entries of a turn in order, and TurnGrouper distributes them over
 * steps. createActionList makes a new sorter and grouper for each turn, so nothing held or half
 * grouped passes to the next, while all turns append to the same list of steps.
 */
#include "battle/steps.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"

namespace ember::battle {
namespace {

enum class ActionType { Attack = 1, DoBuff = 2, ResistBuff = 3, UpdateBuffState = 1001 };

/// The column "starget" of `cfgSkill`.
enum class SkillTarget {
    MinHpOfUs = 10,
    Me = 11,
    We = 12,
    MinMpOfUs = 13,
    Enemy1 = 21,
    Enemy3 = 22,
    EnemyTwice = 23,
    Enemy2 = 24
};

enum class Reach { Unknown, Single, Multi, TwoHits };

Reach reachOf(const ConfigData& tables, int skill) {
    using enum SkillTarget;
    // A column value outside the enumeration matches no case and ends as Unknown.
    switch (static_cast<SkillTarget>(tables.cfgSkill[skill]["starget"].integer())) {
    case MinHpOfUs:
    case MinMpOfUs:
    case Me:
    case Enemy1: return Reach::Single;
    case We:
    case Enemy2:
    case Enemy3: return Reach::Multi;
    case EnemyTwice: return Reach::TwoHits;
    }
    return Reach::Unknown;
}

/// None for a text of an unknown kind.
std::optional<FightAction> readTurnText(const std::string& text) {
    // The first field chooses the kind, and each field that kind needs must be filled.
    // "1,11,5,21,2,340" becomes an Attack of 11 and 5 with one Hit of 21, damage type 2 and value
    // 340.
    const Value fields = Value::list(split(text, ','));
    const auto field = [&](int position) -> const Value& {
        if (fields[position].text().empty()) throw Error("a turn text is cut off: " + text);
        return fields[position];
    };
    const auto id = [&](int position) { return field(position).integer(); };
    switch (static_cast<ActionType>(fields[0].integer())) {
    case ActionType::Attack: {
        const Hit hit{id(3), static_cast<DamageType>(id(4)), field(5).whole()};
        return Attack{id(1), id(2), {hit}};
    }
    case ActionType::DoBuff: return BuffEffect{id(1), id(2), id(3), field(5).whole()};
    case ActionType::ResistBuff: return Resist{id(1), id(2)};
    case ActionType::UpdateBuffState: return BuffState{id(1), id(2), id(3)};
    }
    return std::nullopt;
}

/// The server writes what each hit causes right after it. This brings the hits of a multi-target skill
/// together, followed by the buff states and then by one effect for each target and buff.
class TurnSorter {
public:
    explicit TurnSorter(const ConfigData& tables) : tables_(tables) {}

    // Callable only on a temporary, as it moves the result out and leaves the sorter spent. The
    // last flush is needed because a multi-target skill that ends the turn is still held back.
    std::vector<FightAction> sort(const Value& texts) && {
        for (const auto& text : texts.items()) {
            if (const auto entry = readTurnText(text.text()))
                std::visit([this](const auto& each) { take(each); }, *entry);
        }
        flush();
        return std::move(sorted_);
    }

private:
    void take(Attack attack) {
        const Reach reach = reachOf(tables_, attack.skill);
        holding_ = reach == Reach::Multi || reach == Reach::Unknown;
        if (reach == Reach::Multi) hits_.push_back(attack);
        if (holding_) return;
        // What an earlier multi-target skill left behind goes out first, so the skills keep their
        // order.
        flush();
        // The exchange returns the old value: the first strike of the turn gets false, and later
        // ones of this reach get true.
        if (reach == Reach::TwoHits) attack.mpFree = std::exchange(hasStruckOnce_, true);
        sorted_.emplace_back(std::move(attack));
    }

    // Effects on the same target with the same buff merge at the place of the first: 30 and 20
    // become one of 50.
    void take(const BuffEffect& effect) {
        if (!holding_) return sorted_.push_back(effect);
        const auto same = std::ranges::find_if(effects_, [&](const BuffEffect& held) {
            return held.target == effect.target && held.buff == effect.buff;
        });
        if (same == effects_.end()) return effects_.push_back(effect);
        same->value = toWhole(static_cast<double>(same->value + effect.value));
    }

    // Takes BuffState and Resist; for the other two kinds the overloads above are the better
    // match.
    void take(const auto& state) { (holding_ ? states_ : sorted_).emplace_back(state); }

    // Each exchange leaves its list empty, so a later flush repeats nothing. The hits have to go
    // out side by side, because TurnGrouper joins only attacks that directly follow each other.
    void flush() {
        for (auto& hit : std::exchange(hits_, {})) sorted_.emplace_back(std::move(hit));
        for (auto& state : std::exchange(states_, {})) sorted_.push_back(std::move(state));
        for (const auto& effect : std::exchange(effects_, {})) sorted_.emplace_back(effect);
    }

    const ConfigData& tables_;
    std::vector<FightAction> sorted_;
    std::vector<Attack> hits_;
    std::vector<FightAction> states_;
    std::vector<BuffEffect> effects_;
    bool holding_ = false;
    bool hasStruckOnce_ = false;
};

/// Adds the entries of one sorted turn to the steps. The buff states that begin a turn share a step with what
/// follows them; every other attack and buff effect opens one.
class TurnGrouper {
public:
    TurnGrouper(const ConfigData& tables, std::vector<ActionStep>& steps) : tables_(tables), steps_(steps) {}

    // Once the turn is under way a state opens nothing and joins the latest step.
    void operator()(const BuffState& state) {
        if (mode_ == Mode::Start) {
            steps_.emplace_back();
            mode_ = Mode::StateOpened;
        }
        append(state);
    }

    void operator()(const BuffEffect& effect) {
        act();
        append(effect);
    }

    // Three hits of a multi-target skill become one Attack with three hits. front() is enough, as
    // readTurnText gives each attack exactly one. The get cannot fail, since inAttack_ says that
    // the last action appended is an Attack. A strike of a two-hit skill is never joined.
    void operator()(const Attack& attack) {
        if (inAttack_ && reachOf(tables_, attack.skill) != Reach::TwoHits)
            return std::get<Attack>(steps_.back().back()).hits.push_back(attack.hits.front());
        act();
        append(attack);
    }

    // Opens a step only when the list is empty, and leaves mode_ alone. It does end a run of
    // joined hits, because append clears inAttack_.
    void operator()(const Resist& resist) {
        if (steps_.empty()) steps_.emplace_back();
        append(resist);
    }

private:
    enum class Mode { Start, StateOpened, Busy };

    // A step opened by leading buff states is used once; from Start or Busy a new one begins. So
    // state, attack, effect give two steps: state with attack, then the effect.
    void act() {
        if (std::exchange(mode_, Mode::Busy) != Mode::StateOpened) steps_.emplace_back();
    }

    void append(FightAction action) {
        inAttack_ = std::holds_alternative<Attack>(action);
        steps_.back().push_back(std::move(action));
    }

    const ConfigData& tables_;
    std::vector<ActionStep>& steps_;
    Mode mode_ = Mode::Start;
    bool inAttack_ = false;
};

} // namespace

std::vector<ActionStep> createActionList(const ConfigData& tables, const Value& rounds) {
    std::vector<ActionStep> steps;
    for (const auto& round : rounds.items()) {
        for (const auto& turn : round.items()) {
            TurnGrouper grouper(tables, steps);
            // The sorter is gone once the list is made, but the returned vector lives as long as
            // the loop. The grouper is passed as an lvalue, so its mode carries over from entry to
            // entry.
            for (const auto& entry : TurnSorter(tables).sort(turn["log"])) std::visit(grouper, entry);
        }
    }
    return steps;
}

} // namespace ember::battle
