/*
 * Applies a switch as soon as its row is clicked and redraws both checkboxes from the sound kit,
 * so saving only has to close the dialog.
 */
#include "features/shell/sound_info.h"

#include "contracts/game_parts.h"

namespace ember {

SoundInfo::SoundInfo(GameParts& game) : Dialog(game.kit, "res/ui/sound-info.json") {
    onClick("row_sound1", [this] { switchMusic(!kit.sounds.isMusicOn()); });
    onClick("row_sound2", [this] { switchEffects(!kit.sounds.areEffectsOn()); });
    onClick("btn_save", [this] { close(); });
    onClick("btn_cancel", [this] { cancel(); });
}

void SoundInfo::onShow(const route::SoundInfo&) {
    musicWasOn_ = kit.sounds.isMusicOn();
    effectsWereOn_ = kit.sounds.areEffectsOn();
    redraw();
}

// The switch comes first, so that the track is requested under the new setting.
void SoundInfo::switchMusic(bool on) {
    kit.sounds.switchMusic(on);
    kit.sounds.playGameMusic("bg2");
    redraw();
}

void SoundInfo::switchEffects(bool on) {
    kit.sounds.switchEffects(on);
    redraw();
}

// Runs the same steps as a click, so the track is requested again even if nothing was changed.
void SoundInfo::cancel() {
    switchEffects(effectsWereOn_);
    switchMusic(musicWasOn_);
    close();
}

void SoundInfo::redraw() {
    ui.in("row_sound1").check("checkbox").setSelected(kit.sounds.isMusicOn());
    ui.in("row_sound2").check("checkbox").setSelected(kit.sounds.areEffectsOn());
}

} // namespace ember
