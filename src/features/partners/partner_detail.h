#pragma once

#include "contracts/game.h"
#include "kit/view.h"

namespace ember {
namespace route {

struct PartnerDetail {
    static constexpr std::string_view name = "PartnerDetail";
};

} // namespace route

/// The sheet of all the current partner's attributes.
class PartnerDetail final : public Dialog<route::PartnerDetail> {
public:
    explicit PartnerDetail(Game& game);

private:
    void onShow(const route::PartnerDetail& args) override;

    Game& game_;
};

} // namespace ember
