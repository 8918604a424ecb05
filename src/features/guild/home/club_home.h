#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The player's guild: its record, notice and newest news, and the ways into every feature of the guild.
class ClubHome final : public Screen<route::ClubMember> {
public:
    explicit ClubHome(GameParts& game);

    /// Shows the guild record and the news as the guild model holds them.
    void refreshUI();
    /// Fetches the members and opens their list.
    void viewMember();

private:
    void onShow(const route::ClubMember& args) override;
    void showPrayTime();
    void showNews();
    void worship();
    void buildings();
    void caravans();
    void ranking();
    /// Opens a dialog of the guild's buildings by name, or says that it is not there.
    void openBuildingDialog(std::string_view name);

    GameParts& game_;
};

} // namespace ember
