#pragma once

#include "contracts/chat.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The recruitment code of the friend who invited a new player.
class FriendKey final : public Dialog<route::FriendKey> {
public:
    explicit FriendKey(GameParts& game);

private:
    void onShow(const route::FriendKey&) override;
    void confirm();
};

/// A letter to another player, which lands in their mailbox.
class FriendMail final : public Dialog<route::FriendMail> {
public:
    /// The field takes this many characters; the server takes no more bytes than `longestBytes`.
    static constexpr std::size_t longestCharacters = 140, longestBytes = 120;

    explicit FriendMail(GameParts& game);

private:
    void onShow(const route::FriendMail& args) override;
    void send();

    Amount receiver_ = 0;
};

} // namespace ember
