#pragma once

#include "contracts/shell.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// A switch applies at once; cancelling puts both back as they were when the dialog opened.
class SoundInfo final : public Dialog<route::SoundInfo> {
public:
    explicit SoundInfo(GameParts& game);

private:
    void onShow(const route::SoundInfo&) override;
    void switchMusic(bool on);
    void switchEffects(bool on);
    void cancel();
    void redraw();

    bool musicWasOn_ = false;
    bool effectsWereOn_ = false;
};

} // namespace ember
