/*
 * Turns resource paths into files and plays them through SDL_mixer. `Audio` keeps the name of the
 * music and signals missing files and played effects, while `Device` owns the mixer and what it
 * has loaded. The first sound whose file is found opens the device; the stopping calls only test
 * `device_` and never open it.
 */
#include "engine/io/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace ember {

class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return std::make_unique<Device>();
        // No `Device` exists yet whose destructor would give the subsystem back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    ~Device() {
        stopMusic();
        for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& file) {
        // Overwrites the pointer without freeing it, so `stopMusic` must have run before, as
        // `Audio::playMusic` sees to.
        music_ = Mix_LoadMUS(file.c_str());
        if (music_) Mix_PlayMusic(music_, -1);
    }

    void stopMusic() { Mix_FreeMusic(std::exchange(music_, nullptr)); }

    void playEffect(const std::string& file) {
        Mix_Chunk*& effect = effects_[file];
        // A file that failed to load leaves null in the map and is tried again next time.
        if (!effect) effect = Mix_LoadWAV(file.c_str());
        if (effect) Mix_PlayChannel(-1, effect, 0);
    }

private:
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> effects_;
};

Audio::Audio(Resources& resources, bool useDevice) : resources_(resources), deviceUntried_(useDevice) {}

Audio::~Audio() = default;

Audio::Device* Audio::device() {
    // The flag falls before the attempt, so a failed opening is not repeated.
    if (std::exchange(deviceUntried_, false)) device_ = Device::open();
    return device_.get();
}

void Audio::playMusic(const std::string& path) {
    stopMusic();
    const auto file = resources_.locate(path);
    if (!file) return resources_.missing(path);
    music_ = path;
    if (device()) device_->playMusic(*file);
}

void Audio::stopMusic() {
    music_.clear();
    if (device_) device_->stopMusic();
}

void Audio::playEffect(const std::string& path) {
    const auto file = resources_.locate(path);
    if (!file) return resources_.missing(path);
    if (device()) device_->playEffect(*file);
    effectPlayed(path);
}

void Audio::stopEffects() {
    if (device_) Mix_HaltChannel(-1);
}

} // namespace ember
