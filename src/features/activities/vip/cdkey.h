#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;
namespace vip {
struct CdKeyGift;
}

/// Redeems a gift code typed or pasted by the player; in the test mode, a code of diamonds and VIP.
class CdKeyDialog final : public Dialog<route::CDkey> {
public:
    explicit CdKeyDialog(GameParts& game);

private:
    void onShow(const route::CDkey& args) override;
    void confirm();
    void redeem(const std::string& code);
    void redeemTest(const std::string& code);
    void announce(const vip::CdKeyGift& gift);

    GameParts& game_;
    bool testMode_ = false;
};

} // namespace ember
