/*
 * Plays music and effects by name if the matching switch, kept in the store as "1" or "0", is on.
 */
#include "kit/sounds.h"

#include "core/value.h"
#include "engine/io/audio.h"
#include "engine/io/key_value_store.h"

namespace ember {
namespace {

constexpr const char* musicKey = "music";
constexpr const char* effectKey = "effect";

std::string pathOf(const std::string& name) {
    return "res/sound/" + name + ".mp3";
}

} // namespace

void Sounds::readSwitches() {
    for (const char* key : {musicKey, effectKey}) {
        // Only a switch without a value is filled in, so a stored "0" survives each entry.
        if (store_.get(key).empty()) store_.set(key, "1");
    }
    // From here on `playGameMusic` may play; effects depend on their switch alone.
    switchesRead_ = true;
    audio_.stopMusic();
    if (!areEffectsOn()) audio_.stopEffects();
}

bool Sounds::isMusicOn() const {
    return Value(store_.get(musicKey)).number() == 1;
}

bool Sounds::areEffectsOn() const {
    return Value(store_.get(effectKey)).number() == 1;
}

void Sounds::switchMusic(bool on) {
    // Turning music on only stores the choice: nothing sounds until the next `playGameMusic`.
    store_.set(musicKey, on ? "1" : "0");
    if (!on) audio_.stopMusic();
}

void Sounds::switchEffects(bool on) {
    store_.set(effectKey, on ? "1" : "0");
    if (!on) audio_.stopEffects();
}

void Sounds::playGameMusic(const std::string& name) {
    if (switchesRead_ && isMusicOn()) audio_.playMusic(pathOf(name));
}

void Sounds::stopAllGameMusic() {
    audio_.stopMusic();
}

void Sounds::playEffect(const std::string& name) {
    if (areEffectsOn()) audio_.playEffect(pathOf(name));
}

} // namespace ember
