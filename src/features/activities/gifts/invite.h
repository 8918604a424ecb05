#pragma once

#include "kit/view.h"

namespace ember {

class GameParts;

namespace route {

/// The player's own recruitment code, and the players recruited with it.
struct InviteCode {
    static constexpr std::string_view name = "Activity2";
    /// 1 when the player has a code.
    int status = 0;
    std::string code;
    Amount recruits = 0;
    bool showsLink = false;

    /// The reply to "Act2Info".
    static InviteCode from(const Reply& reply);
};

} // namespace route

/// The invite code: the player's own, and the way to enter another player's.
class InviteDialog final : public Dialog<route::InviteCode> {
public:
    explicit InviteDialog(GameParts& game);

private:
    void onShow(const route::InviteCode& invite) override;
};

} // namespace ember
