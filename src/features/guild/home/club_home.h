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

    // The guild boss, which nothing in the game leads to from here.
    /// Fetches the members and opens the boss ranking with them.
    void viewBoss();
    void openBoss();
    /// Joins the boss fight: the damage dealt comes off the boss's health.
    void joinBoss();
    /// "-amount" in red that rises from the node and fades.
    void showDamageTips(Node& node, Amount amount);

private:
    void onShow(const route::ClubMember& args) override;
    void showPrayTime();
    void showNews();
    void worship();
    void buildings();
    void caravans();
    void ranking();

    GameParts& game_;
};

} // namespace ember
