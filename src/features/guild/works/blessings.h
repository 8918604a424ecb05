#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// Who gave the player blessings, as "getHelpLog" lists them.
struct ClubHelpLog {
    static constexpr std::string_view name = "ClubHelpLog";
    std::vector<std::pair<std::string, std::string>> entries;
};

} // namespace route

/// The guild's friendship blessings: the members' requests, which the player answers, and the player's own.
class ClubHelp final : public Dialog<route::ClubHelp> {
public:
    explicit ClubHelp(GameParts& game);

private:
    void onShow(const route::ClubHelp& args) override;
    /// The list, from what it shows now: the player's own request first.
    void showRows();
    void help(Amount uid, const std::string& uname);
    void helpAll();
    void askForHelp();
    void showRequestButton();

    GameParts& game_;
    std::optional<ClubHelpRequest> own_;
    std::vector<ClubHelpRequest> others_;
    bool isCanRequest_ = false;
};

class ClubHelpLog final : public Dialog<route::ClubHelpLog> {
public:
    explicit ClubHelpLog(GameParts& game);

private:
    void onShow(const route::ClubHelpLog& args) override;
};

} // namespace ember
