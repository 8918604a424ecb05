#include <cxxabi.h>

#include <iterator>
#include <regex>
#include <sstream>

#include "battle/battle_type.h"
#include "battle/fight_log.h"
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "core/readers.h"
#include "model/guild_wars.h"
#include "sandbox/answer_arguments.h"
#include "sandbox/handlers.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// The type's name as it is written in the code.
std::string typeName(std::string_view mangled) {
    int status = 0;
    char* written = abi::__cxa_demangle(std::string(mangled).c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 ? written : std::string(mangled);
    std::free(written);
    return name;
}

/// The names in a text, apart by blanks.
std::set<std::string, std::less<>> namesIn(const std::string& text) {
    std::istringstream names(text);
    return {std::istream_iterator<std::string>(names), std::istream_iterator<std::string>()};
}

/// The ready-made players, the account with two roles, and a player new to the game.
const std::vector<std::string> accounts = {"mid", "late", "twins", "newcomer"};

/// What the client sends by hand and reads without a command type: the payment's order, which the platform
/// reads, and the error report, whose answer nobody reads.
const std::set<std::string, std::less<>> readByHand = {"getTradeCodeNew", "logreport"};

/// Refused to each of the players with every argument that the world supplies: each needs a state that the
/// seeded world does not give them (a tower entered, a request waiting, a leader's post, a code to redeem),
/// so their answers are not read here yet. One that comes to be read must leave the list.
const std::set<std::string, std::less<>> unansweredHere = namesIn(
    "activeDoor agreeBackPartner agreeClub applyClub avengeKillBack buyBackPartner buyClub "
    "buyKeys buyManorPower cancelGvg changeBaoZangItem changeCDKEY changeClub changeThings creatCountry "
    "dailyAct dazaoAdv2Equip dazaoAdvEquip dazaoEquip delGvg disagreeBackPartner "
    "disagreeClub disPartnerLoyal doAttackBoss doAttackClub doAttackManor doAttackQiZhi donateClubCar "
    "downMember employPartner freeMoveManor friendHelp getAct13Award getAct6FirstPay getAct6Reward "
    "getAllMine getBaoZangEquip getCarReward getCdKeyGift getDayActiveAward getGemAward getGuanZhan "
    "getGvglog getGvgReply getMineByXY getPrisonLogByOrder goToBaoZang healPartner healPartnerAtonce "
    "joinClub joinCountry lookHDTeammate lookTeammate offdefCD oneKeyRequest onGem openBox openGem "
    "pvwbReplay quickJoinClub reCall relivePartner relivePartnerAtOnce removeStatue repairDef "
    "searchKeys sendEquip setPartnerEquipRW setStatueByXY setToushiji taoZhuangEquip transAdvp upAdvp "
    "upBuildLv upGemRW upManorLV upMember upScienceLv upskilllv upStatueLv");

/// Only the driver's openers ask for the player's country.
[[maybe_unused]] const bool countryListed = readerListed<MyCountry>;

/// Every command that the sandbox answers, asked by each of the players with arguments that its world
/// supplies, is read by the client's reader of its name without a part missing.
class SandboxAnswers : public ClientTest {
protected:
    /// A command that is refused without arguments is asked with each list that the world supplies, until
    /// one is answered, unless another player's answer has been read already. The world is the same for
    /// each ask.
    void askEach(const std::string& account) {
        for (const auto& [command, params] : preparations(account))
            if (ask(command, params).result() != 1) ADD_FAILURE() << account << " cannot " << command;
        const std::vector<Params> lists = argumentLists(*this);
        const sandbox::World kept = server().realm.world.copy();
        for (const auto& [command, handler] : sandbox::allHandlers().player) {
            static_cast<void>(handler);
            if (askWith(account, command, {}, kept) || read_.contains(command)) continue;
            for (const Params& params : lists)
                if (askWith(account, command, params, kept)) break;
        }
    }

    /// Whether the answer was read.
    bool askWith(const std::string& account, const std::string& command, const Params& params,
                 const sandbox::World& kept) {
        const Reply reply = ask(command, params);
        const std::string asked = account + " " + command + Value::list(params).dump();
        for (const std::string& problem : problems()) ADD_FAILURE() << asked << ": " << problem;
        // A refusal changes nothing.
        if (reply.result() != 0) server().realm.world = kept.copy();
        return check(asked, command, params, reply);
    }

    bool check(const std::string& asked, const std::string& command, const Params& params,
               const Reply& reply) {
        bool accepted = false;
        const auto heard = [&](bool read) {
            if (read)
                read_.insert(command);
            else
                refusals_[command].emplace(asked.substr(0, asked.find(' ')),
                                           asked + ": " + reply.dump().substr(0, 120));
            accepted = accepted || read;
        };
        const auto unfit = [&](const std::string& reader, const std::string& why) {
            ADD_FAILURE() << asked << " (" << reader << "): " << why << " in " << reply.dump().substr(0, 300);
        };
        if (const auto readers = CommandReaders::all().find(command);
            readers != CommandReaders::all().end()) {
            for (const auto& [type, read] : readers->second) {
                try {
                    heard(read(reply, params));
                } catch (const std::exception& error) {
                    unfit(typeName(type), error.what());
                }
            }
            return accepted;
        }
        if (battle::battleTypeOf(command)) {
            try {
                if (reply.ok()) battle::FightLog::read(game().tables, reply);
                heard(reply.ok());
            } catch (const std::exception& error) {
                unfit("the fight's log", error.what());
            }
            return accepted;
        }
        if (std::smatch number; std::regex_match(command, number, std::regex("Act(\\d+)Info"))) {
            // The dialog of the activity reads it, and reports it when it does not fit.
            if (reply.result() != 0) {
                replyWith(command, reply.dump());
                game().services.get<ActivitiesService>().openActivity(game().lifetime, std::stoi(number[1]),
                                                                      {.params = params});
                settle();
                for (const std::string& problem : problems()) unfit("its dialog", problem);
                kit().dialogs.closeDialog("Activity" + number[1].str());
            }
            heard(reply.result() != 0);
            return accepted;
        }
        if (!readByHand.contains(command)) missing_.insert(command);
        return true;
    }

    std::set<std::string> read_, missing_;
    /// The first refusal of each command, by player.
    std::map<std::string, std::map<std::string, std::string>> refusals_;
};

TEST_F(SandboxAnswers, AreReadByTheClientsReaders) {
    for (const std::string& account : accounts) {
        if (account != accounts.front()) launch();
        start(account);
        // The idle fight too is asked.
        letHeroFight();
        askEach(account);
    }
    for (const std::string& command : missing_) ADD_FAILURE() << command << ": the client has no reader";
    for (const std::string& command : unansweredHere)
        if (read_.contains(command)) ADD_FAILURE() << command << " is read now: take it off the unanswered";
    for (const auto& [command, refusals] : refusals_) {
        if (read_.contains(command) || unansweredHere.contains(command)) continue;
        std::string told;
        for (const auto& [account, refusal] : refusals) told += "\n  " + refusal;
        ADD_FAILURE() << command << ": refused to every player" << told;
    }
}

} // namespace
} // namespace ember
