#pragma once

#include <memory>
#include <string>

#include "engine/io/files.h"

namespace ember {

/// Looping music and short effects. Without a sound device it is silent and otherwise acts the same.
class Audio {
public:
    Audio(Resources& resources, bool useDevice);
    ~Audio();

    void playMusic(const std::string& path);
    void stopMusic();
    void playEffect(const std::string& path);
    void stopEffects();

    /// The music that plays now; empty for none.
    const std::string& music() const { return music_; }

    Signal<const std::string&> effectPlayed;

private:
    class Device;
    /// Opened by the first sound, because opening takes long; null when there is none.
    Device* device();

    Resources& resources_;
    bool deviceUntried_;
    std::unique_ptr<Device> device_;
    std::string music_;
};

} // namespace ember
