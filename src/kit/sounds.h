#pragma once

#include <string>

namespace ember {

class Audio;
class KeyValueStore;

/// The game's sounds by name, behind the player's two switches, which are kept across runs.
class Sounds {
public:
    Sounds(Audio& audio, KeyValueStore& store) : audio_(audio), store_(store) {}

    /// At entry into the game: a switch never set is turned on, and the login's music ends.
    void readSwitches();

    bool isMusicOn() const;
    bool areEffectsOn() const;
    /// Turning a switch off silences what plays.
    void switchMusic(bool on);
    void switchEffects(bool on);

    /// Silent until the game has been entered once.
    void playGameMusic(const std::string& name);
    void stopAllGameMusic();
    void playEffect(const std::string& name);

private:
    Audio& audio_;
    KeyValueStore& store_;
    bool switchesRead_ = false;
};

} // namespace ember
