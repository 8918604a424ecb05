/*
 * Declares the dialog that shows whether a Facebook account is bound and lets the player change
 * it. The state lives in the session, not in the dialog.
 */
#pragma once

#include "kit/view.h"
#include "model/role_entry.h"

namespace ember {

class GameParts;
class Platform;

namespace route {

/// Binds the role to a Facebook account, or unbinds it.
struct Facebookbind {
    static constexpr std::string_view name = "Facebookbind";
};

} // namespace route

class BindingDialog final : public Dialog<route::Facebookbind> {
public:
    explicit BindingDialog(GameParts& game);

private:
    // Drawn on each show, since the text depends on the session's current binding.
    void onShow(const route::Facebookbind&) override { redraw(); }
    void bind(const std::string& accountId, const std::string& token);
    void offerSwitch(std::vector<RoleEntry> roles);
    void unbind(bool announce);
    void setBinding(const std::string& accountId);
    void redraw();

    GameParts& game_;
    Platform& platform_;
};

} // namespace ember
