/*
 * Plays a fight between two sides and logs it as lines of numbers. `fight` copies both sides into
 * the record, and `Duel` binds a `Unit` to each fighter in `after`, so losses land straight in the
 * result. Control runs from `play` through `takeTurn`, `act` and `cast` to `strike` or `help`,
 * which change the units and log as they go. Log lines go to the newest turn of the newest round,
 * so a turn must be opened before anything is written.
 */
#include "sandbox/fight.h"

#include <algorithm>
#include <cmath>

#include "sandbox/fight_unit.h"

namespace sandbox {
namespace {

constexpr int mostRounds = 20;
constexpr int magicBite = 1, physicalBite = 11;
constexpr double critFactor = 1.8, luckyFactor = 1.5, leastLuckyChance = 0.03;
/// Of the damage: what draining heals, what reflecting returns, and what a sapping skill takes in mana.
constexpr double drainShare = 0.3, reflectShare = 0.25, sapShare = 0.2;

/// The first field of a log entry.
namespace entry {
constexpr int attack = 1, buffActs = 2, resist = 3, buffState = 1001;
}

namespace hit {
constexpr int normal = 1, critical = 2, miss = 3, heal = 4, fixed = 5, buff = 6, restore = 7, shielded = 8;
constexpr int manaLoss = 17, lucky = 22, luckyCritical = 23;
} // namespace hit

/// The `starget` of a skill.
namespace aim {
constexpr int weakestAlly = 10, self = 11, allies = 12, driestAlly = 13, three = 22, twice = 23, two = 24;
}

namespace buff {
constexpr int stunned = 1, manaBurning = 10, weakened = 15, drain = 26, reflect = 27;
constexpr int bad = 2;
} // namespace buff

/// What an attacker's ratings may add to a hit.
struct Rider {
    int rating, buff, rounds;
};
constexpr Rider riders[] = {{stat::stun, buff::stunned, 1},
                            {stat::weaken, buff::weakened, 2},
                            {stat::manaBurn, buff::manaBurning, 2}};

using Units = std::vector<Unit*>;

// Rounds to the nearest whole and lifts anything lower to 1: 2.5 becomes 3, and 0.2 becomes 1.
Amount atLeastOne(double amount) {
    return std::max<Amount>(std::llround(amount), 1);
}

Amount shareOf(Amount whole, double share) {
    return atLeastOne(static_cast<double>(whole) * share);
}

/// Plays one fight, writing down every change exactly as the client will apply it.
class Duel {
public:
    // The units refer into `record.after`, so the record must outlive the duel and its sides must
    // keep their size. The side is read back as the id over ten; an eleventh fighter of ours would
    // get id 20 and count as an enemy.
    Duel(const Tables& tables, Dice& dice, Fight& record) : tables_(tables), dice_(dice), record_(record) {
        for (int side = 0; side < 2; ++side) {
            int id = 10 * (side + 1);
            for (Fighter& fighter : record.after.at(side)) units_.emplace_back(fighter, id++);
        }
    }

    void play() {
        // `round()` counts the rounds opened, so it reads 1 during the first. With an empty side
        // none is opened and the outcome follows at once.
        while (round() < mostRounds && standing(1) && standing(2)) {
            record_.rounds.emplace_back();
            for (Unit& unit : units_) {
                if (unit.isAlive() && standing(1) && standing(2)) takeTurn(unit);
            }
        }
        record_.outcome = !standing(1) ? Outcome::Lost : !standing(2) ? Outcome::Won : Outcome::Drawn;
    }

private:
    int round() const { return static_cast<int>(record_.rounds.size()); }

    bool standing(int side) const {
        return std::ranges::any_of(
            units_, [side](const Unit& each) { return each.id / 10 == side && each.isAlive(); });
    }

    Units living(const Unit& actor, bool allies) {
        Units found;
        for (Unit& each : units_) {
            if (each.isAlive() && each.isAllyOf(actor) == allies) found.push_back(&each);
        }
        return found;
    }

    void write(std::initializer_list<Amount> fields) {
        std::string& text = record_.rounds.back().back().log.emplace_back();
        for (const Amount field : fields) text += (text.empty() ? "" : ",") + std::to_string(field);
    }

    void writeBuffAction(const Unit& bearer, int bid, int caster, Amount value) {
        write({entry::buffActs, bearer.id, bid, caster, 1, value});
        ++record_.seconds;
    }

    void writeHit(const Unit& actor, const Row& skill, const Unit& target, int kind, Amount value) {
        write({entry::attack, actor.id, skill.integer("sid"), target.id, kind, value});
    }

    void takeTurn(Unit& actor) {
        record_.rounds.back().push_back({.actor = actor.id});
        // A copy, for the turn may add buffs to the actor itself. Only buffs held at the start
        // tick and count down, so a new one keeps its full rounds, while one renewed this turn
        // loses a round at once.
        const auto held = actor.buffs;
        for (const auto& [bid, each] : held) {
            if (actor.isAlive()) tick(actor, bid, each);
        }
        if (!actor.isAlive()) return;

        // Stun outranks confusion, which takes hold half the time and turns the plain attack on a
        // random living ally, the actor included.
        if (const HeldBuff* stun = actor.buffOfKind(BuffKind::Stuns))
            writeBuffAction(actor, stun->row->integer("bid"), stun->caster, 0);
        else if (actor.buffOfKind(BuffKind::Confuses) && dice_.chance(0.5))
            cast(actor, plainAttackOf(actor), {dice_.pick(living(actor, true))});
        else
            act(actor);

        for (const auto& [bid, each] : held) {
            // Counts on the live buff, not the copy, so that a renewal is kept. `at` finds it
            // because buffs are erased nowhere else.
            write({entry::buffState, actor.id, bid, --actor.buffs.at(bid).rounds});
            if (actor.buffs.at(bid).rounds == 0) actor.buffs.erase(bid);
        }
    }

    // `tick` is a percentage of the buff's strength for life, and of the bearer's full mana for
    // mana: 20 makes 30 life of a strength of 150, and 40 mana of a full 200. The log gets this
    // amount even when `addLife` or `addMana` stops earlier at empty or full.
    void tick(Unit& bearer, int bid, const HeldBuff& held) {
        const double share = held.row->number("tick") / 100;
        const Amount life = atLeastOne(share * held.strength),
                     mana = shareOf(bearer.fighter.maxMana(), share);
        switch (held.kind()) {
        case BuffKind::Hurts: bearer.addLife(-life); return writeBuffAction(bearer, bid, held.caster, life);
        case BuffKind::Heals: bearer.addLife(life); return writeBuffAction(bearer, bid, held.caster, life);
        case BuffKind::DrainsMana:
            bearer.addMana(-mana);
            return writeBuffAction(bearer, bid, held.caster, mana);
        case BuffKind::Restores: bearer.addMana(mana); return writeBuffAction(bearer, bid, held.caster, mana);
        default: return;
        }
    }

    const Row& skillRow(int sid) const { return tables_.row("cfg_skill", "sid", sid); }

    const Row& plainAttackOf(const Unit& actor) const {
        const Fighter& fighter = actor.fighter;
        return skillRow(fighter.job != 0            ? plainAttack(fighter.job)
                        : fighter.picindex % 3 == 0 ? magicBite
                                                    : physicalBite);
    }

    // Casts the first skill in the fighter's order that is ready, affordable and worth it, or else
    // the plain attack, which neither silence nor a cooldown holds back.
    void act(Unit& actor) {
        for (const int sid : actor.fighter.skills) {
            const Row& skill = skillRow(sid);
            if (actor.buffOfKind(BuffKind::Silences) || actor.readyAt[sid] > round() ||
                actor.mana() < skill.amount("mp"))
                continue;
            const Units targets = targetsOf(actor, skill);
            if (!isWorthCasting(skill, targets)) continue;
            // Cast in round 3 with a `cd` of 2, a skill rests in rounds 4 and 5 and is ready in 6.
            // One not yet used reads 0 from the map and is ready at once.
            actor.readyAt[sid] = round() + skill.integer("cd") + 1;
            return cast(actor, skill, targets);
        }
        cast(actor, plainAttackOf(actor), targetsOf(actor, plainAttackOf(actor)));
    }

    // Needs someone alive on both sides, or `front` and `min` would have nothing to take. `play`
    // checks this before the turn, and a tick can kill only the actor, which ends the turn.
    Units targetsOf(Unit& actor, const Row& skill) {
        Units allies = living(actor, true), enemies = living(actor, false);
        const auto first = [&enemies](std::size_t count) {
            enemies.resize(std::min(count, enemies.size()));
            return enemies;
        };
        switch (skill.integer("starget")) {
        case aim::weakestAlly: return {std::ranges::min(allies, {}, &Unit::lifeShare)};
        case aim::driestAlly: return {std::ranges::min(allies, {}, &Unit::manaShare)};
        case aim::self: return {&actor};
        case aim::allies: return allies;
        case aim::three: return first(3);
        case aim::two: return first(2);
        // Heroes finish one enemy after another; monsters bite whom they like.
        default: return {actor.fighter.job != 0 ? enemies.front() : dice_.pick(enemies)};
        }
    }

    // One needy target is enough for the whole group to get the skill. A unit without any mana
    // counts as full, so it never calls for restoring.
    static bool isWorthCasting(const Row& skill, const Units& targets) {
        const std::string action = skill.text("action");
        return std::ranges::any_of(targets, [&](const Unit* target) {
            if (action == "heal") return target->lifeShare() < 0.7;
            if (action == "restore") return target->manaShare() < 0.7;
            return action != "buff" || !target->buffs.contains(skill.integer("buff"));
        });
    }

    void cast(Unit& actor, const Row& skill, const Units& targets) {
        const std::string action = skill.text("action");
        const bool helps = action == "heal" || action == "restore" || action == "buff";
        actor.addMana(-skill.amount("mp"));
        // Each target of an attack gets an entry, 0 on a miss, because `drainAndReflect` looks it
        // up with `at`, which throws on an absent id. Helping skills add none and so must aim at
        // allies.
        std::map<int, Amount> dealt;
        for (int swing = skill.integer("starget") == aim::twice ? 2 : 1; swing > 0; --swing) {
            // Drops the second swing of a `twice` skill when the first has killed the target.
            if (!targets.front()->isAlive()) break;
            ++record_.seconds;
            for (Unit* target : targets) {
                if (helps)
                    help(actor, skill, *target);
                else
                    dealt[target->id] += strike(actor, skill, *target);
            }
        }
        if (!targets.front()->isAllyOf(actor)) drainAndReflect(actor, targets, dealt);
    }

    void help(Unit& actor, const Row& skill, Unit& target) {
        const std::string action = skill.text("action");
        // Healing scales with the caster's attack, restoring with the target's full mana: a power
        // of 50 makes 60 life of a roll of 120, and 150 mana of a full 300.
        const double share = skill.number("power") / 100;
        if (action == "heal") {
            const Amount life = atLeastOne(share * actor.rollAttack(dice_, actor.favoursMagic()));
            target.addLife(life);
            writeHit(actor, skill, target, hit::heal, life);
        } else if (action == "restore") {
            const Amount mana = shareOf(target.fighter.maxMana(), share);
            target.addMana(mana);
            writeHit(actor, skill, target, hit::restore, mana);
        } else {
            writeHit(actor, skill, target, hit::buff, 0);
        }
        offerSkillBuff(actor, skill, target);
    }

    /// The damage kind and its value.
    std::pair<int, Amount> rollHit(const Unit& actor, const Row& skill, const Unit& target) {
        const std::string action = skill.text("action");
        // Piercing goes by the attacker's stronger side; other actions except "physical" count as
        // magic, sapping included.
        const bool isMagic = action == "pierce" ? actor.favoursMagic() : action != "physical";
        // Bonus and buffs add up before they multiply: a roll of 200 at power 150 with shares of
        // 0.1 and 0.2 gives 200 * 1.5 * 1.3 = 390.
        double damage = actor.rollAttack(dice_, isMagic) * skill.number("power") / 100 *
                        (1 + actor.stat(stat::damageBonus) / stat::wholeRate + actor.buffShare("dealt"));
        // Returning here lets piercing skip dodging, defence, `taken` buffs, absorbing, criticals
        // and luck.
        if (action == "pierce") return {hit::fixed, atLeastOne(damage)};
        if (dice_.chance(target.dodgeChance(actor.fighter.lv))) return {hit::miss, 0};

        damage *= (1 - target.reduction(actor, isMagic)) * (1 + target.buffShare("taken"));
        if (dice_.chance(target.buffShare("absorb"))) return {hit::shielded, atLeastOne(damage)};
        const bool isCritical = dice_.chance(actor.critChance(target.fighter.lv));
        const bool isLucky = actor.fighter.job != 0 &&
                             dice_.chance(leastLuckyChance + actor.stat(stat::luckyRate) / stat::wholeRate);
        // Critical and lucky multiply each other: without extra critical damage, 100 becomes 180,
        // 150, or 270 with both.
        if (isCritical) damage *= critFactor + actor.stat(stat::extraCritDamage) / stat::wholeRate;
        if (isLucky) return {isCritical ? hit::luckyCritical : hit::lucky, atLeastOne(damage * luckyFactor)};
        return {isCritical ? hit::critical : hit::normal, atLeastOne(damage)};
    }

    /// Returns the life taken.
    Amount strike(Unit& actor, const Row& skill, Unit& target) {
        const auto [kind, damage] = rollHit(actor, skill, target);
        writeHit(actor, skill, target, kind, damage);
        if (kind == hit::miss || kind == hit::shielded) return 0;
        target.addLife(-damage);
        // The damage counts in full even if less life was left: 80 against a target with 30
        // returns 80, and draining reckons with 80.
        if (!target.isAlive()) return damage;

        if (skill.text("action") == "sap" && target.mana() > 0) {
            const Amount mana = std::min(shareOf(damage, sapShare), target.mana());
            target.addMana(-mana);
            writeHit(actor, skill, target, hit::manaLoss, mana);
        }
        offerSkillBuff(actor, skill, target);
        for (const Rider& rider : riders) {
            if (dice_.chance(actor.chanceOf(rider.rating)))
                offerBuff(actor, target, rider.buff, rider.rounds);
        }
        return damage;
    }

    void offerSkillBuff(const Unit& actor, const Row& skill, Unit& target) {
        if (dice_.chance(skill.number("chance") / 100))
            offerBuff(actor, target, skill.integer("buff"), skill.integer("rounds"));
    }

    void offerBuff(const Unit& actor, Unit& target, int bid, int rounds) {
        // The strength is rolled once and kept, so later changes to the caster do not touch the
        // ticks.
        const HeldBuff offered{&tables_.row("cfg_buff", "bid", bid), rounds, actor.id,
                               actor.rollAttack(dice_, actor.favoursMagic())};
        if (offered.kind() == BuffKind::DrainsMana && target.fighter.maxMana() == 0) return;
        if (offered.row->integer("type1") == buff::bad && dice_.chance(target.chanceOf(stat::calm)))
            return write({entry::resist, target.id, bid});
        // One buff per id: a new offer replaces rounds and strength, better or worse, and does not
        // stack.
        target.buffs[bid] = offered;
        write({entry::buffState, target.id, bid, rounds});
    }

    /// Once a turn and after all its hits, as the client would merge and move the entries so anyway.
    void drainAndReflect(Unit& actor, const Units& targets, const std::map<int, Amount>& dealt) {
        Amount total = 0;
        for (const auto& [id, damage] : dealt) total += damage;
        // Works on the sum over all targets and swings: 200 in all heals 60.
        if (total > 0 && actor.lifeShare() < 1 && dice_.chance(actor.chanceOf(stat::drain))) {
            actor.addLife(shareOf(total, drainShare));
            writeBuffAction(actor, buff::drain, actor.id, shareOf(total, drainShare));
        }
        // At most one target reflects, as the first to win its draw ends the loop. The returned
        // share, 20 of 80 damage, can kill the actor.
        for (const Unit* target : targets) {
            const Amount damage = dealt.at(target->id);
            if (damage == 0 || !target->isAlive() || !dice_.chance(target->chanceOf(stat::reflect))) continue;
            actor.addLife(-shareOf(damage, reflectShare));
            return writeBuffAction(actor, buff::reflect, target->id, shareOf(damage, reflectShare));
        }
    }

    const Tables& tables_;
    Dice& dice_;
    Fight& record_;
    // Ours first, then theirs, which is also the order of turns. Targets are pointers into it, so
    // it must not grow after the constructor.
    std::vector<Unit> units_;
};

} // namespace

Fight fight(const Tables& tables, Dice& dice, const Side& ours, const Side& theirs) {
    Fight record{.before = {ours, theirs}, .after = {ours, theirs}, .seconds = 1};
    Duel(tables, dice, record).play();
    return record;
}

std::vector<Fight> fightSeries(const Tables& tables, Dice& dice, Side ours, const std::vector<Side>& waves) {
    std::vector<Fight> fights;
    for (const Side& wave : waves) {
        const Fight& last = fights.emplace_back(fight(tables, dice, ours, wave));
        if (!last.isWon()) break;
        // Lost life and mana carry over and the fallen stay down, while buffs and cooldowns end
        // with their `Duel`.
        ours = last.after.front();
    }
    return fights;
}

} // namespace sandbox
