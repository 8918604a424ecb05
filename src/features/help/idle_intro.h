#pragma once

#include "kit/view.h"

namespace ember {

class GameParts;
class Kit;
class Lang;

namespace route {

/// The idle-play introduction, which first asks whether the player knows idle role-playing games. Nothing in
/// the game opens it.
struct NewGuide {
    static constexpr std::string_view name = "NewGuide";
    /// Called once the player has read to the end.
    Owned<void()> onDone;
};

} // namespace route

/// The introduction as the shared notice shows it: light text on the dark well.
Runs idleIntroduction(const Lang& tr);
/// The introduction dialog's question and its explanation, dark text on parchment.
Runs idleQuestion(const Lang& tr);
Runs idleExplanation(const Lang& tr);

/// Shows the introduction in the shared notice, which calls `onClose` when the player closes it. Nothing in
/// the game calls it.
void showIdleIntroduction(Kit& kit, Owned<void()> onClose = {});

class NewGuide final : public Dialog<route::NewGuide> {
public:
    explicit NewGuide(GameParts& game);

private:
    void onShow(const route::NewGuide& args) override;
    /// Shows one of the three panels: the question, the answer to no, the answer to yes.
    void showPanel(std::string_view panel);
    void finish();

    Callback onDone_;
};

} // namespace ember
