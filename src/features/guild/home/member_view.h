#pragma once

#include <array>

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The guild's members by post, with leaving, dissolving, the requests and the gifts.
class ClubMemberView final : public Dialog<route::ClubMemberView> {
public:
    explicit ClubMemberView(GameParts& game);

    void close() override;

private:
    void onShow(const route::ClubMemberView& args) override;
    void refresh();
    void rebuild();
    void addHead(std::size_t group);
    void addMember(const ClubMemberEntry& member);
    void leaveOrDissolve();
    void leave();
    void dissolve();
    /// After leaving or dissolving: the home screen, and a chat server that knows of no guild.
    void gone(const std::string& message);
    void openRequests();

    GameParts& game_;
    std::array<std::vector<ClubMemberEntry>, 3> groups_;
    std::array<bool, 3> unfolded_{true, false, false};
    bool dissolve_ = false;
    Timer rebuild_;
};

} // namespace ember
