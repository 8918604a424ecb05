#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;
namespace vip {
struct LoginGiftRecord;
}

/// Claims the login reward and shows what it gave.
class LoginGiftDialog final : public Dialog<route::LoginGift> {
public:
    explicit LoginGiftDialog(GameParts& game);

    void close() override;

private:
    void onShow(const route::LoginGift& args) override;
    void claim();
    void showRecord(const vip::LoginGiftRecord& gift);

    GameParts& game_;
    Owned<void()> onClose_;
};

} // namespace ember
