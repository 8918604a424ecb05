#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// One member, with the actions that the posts of the player and the member allow.
class ClubMemberViewDetail final : public Dialog<route::ClubMemberViewDetail> {
public:
    explicit ClubMemberViewDetail(GameParts& game);

    /// Goes back to a fresh member list; stays open when that fails.
    void close() override;

private:
    void onShow(const route::ClubMemberViewDetail& args) override;
    void kick();
    void appoint();
    void demote();
    void transfer();
    /// Sends one of the actions on the member; on success the guild is read anew before the card closes.
    template <class Action>
    void act(std::string done);
    Post ownPost() const;

    GameParts& game_;
    ClubMemberEntry member_;
};

/// The guild's settings.
class ClubManage final : public Dialog<route::ClubManage> {
public:
    explicit ClubManage(GameParts& game);

private:
    void onShow(const route::ClubManage&) override;
    void showJoinMode();
    void save();

    GameParts& game_;
};

/// Writing the notice of a guild.
class ClubSetGongGao final : public Dialog<route::ClubSetGongGao> {
public:
    explicit ClubSetGongGao(GameParts& game);

private:
    void onShow(const route::ClubSetGongGao& args) override;
    void set();

    GameParts& game_;
    Amount cid_ = 0;
};

namespace guild {
/// Reads the guild anew, then shows it on the guild home.
void reloadAndRefresh(GameParts& game, Lifetime& owner);
} // namespace guild

} // namespace ember
