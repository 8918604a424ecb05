/*
 * Synthesises a sound from a list of notes and encodes it as a mono MP3. Each note is added into
 * one shared buffer of samples, so notes may overlap; the sum is then squashed into range and
 * handed to LAME. The result is returned as bytes under the job's name.
 */
#include <lame/lame.h>

#include <cmath>
#include <numbers>
#include <random>

#include "pack/products.h"

namespace pack {
namespace {

constexpr int sampleRate = 22050;

// Pitch 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz. Fractions are allowed, which
// a slide between two pitches relies on.
double frequency(double midiPitch) {
    return 440 * std::exp2((midiPitch - 69) / 12);
}

/// The strength of each overtone, from the fundamental up; none for noise.
std::vector<double> overtonesOf(const std::string& wave) {
    if (wave == "sine") return {1};
    if (wave == "soft") return {0.8, 0.2, 0.08};
    if (wave == "pluck") return {0.55, 0.3, 0.15, 0.1, 0.05};
    if (wave == "reed") return {0.6, 0, 0.25, 0, 0.12};
    if (wave == "noise") return {};
    throw std::runtime_error("no wave " + wave);
}

/// A note that runs past the end wraps round, so that music loops without a seam.
void addNote(std::vector<float>& samples, const Json& note) {
    const auto overtones = overtonesOf(note.value("wave", "soft"));
    const double pitch = note.value("pitch", 60.0), endPitch = note.value("to", pitch);
    const double attack = note.value("attack", 0.005) * sampleRate, volume = note.value("volume", 0.3);
    const auto first = static_cast<std::size_t>(note.value("at", 0.0) * sampleRate);
    const double count = note.at("length").get<double>() * sampleRate;
    // The generator starts from its default seed for each note, so the same recipe gives the same
    // noise on each run.
    std::minstd_rand noise;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double gone = i / count;
        // The phase is summed up step by step, not computed from the time, so that a sliding pitch
        // leaves no jumps in the wave.
        phase += 2 * std::numbers::pi * frequency(std::lerp(pitch, endPitch, gone)) / sampleRate;
        double value = overtones.empty() ? noise() * 2.0 / std::minstd_rand::max() - 1 : 0;
        for (std::size_t k = 0; k < overtones.size(); ++k) value += overtones[k] * std::sin(phase * (k + 1));
        // The note rises evenly during the attack and fades with the square of what is left:
        // halfway through, a quarter of the strength remains.
        samples[(first + i) % samples.size()] +=
            value * volume * std::min(1.0, i / attack) * (1 - gone) * (1 - gone);
    }
}

} // namespace

Files makeSound(const Json& job) {
    // The extra sample keeps the buffer from being empty, as addNote takes a remainder by its
    // size.
    std::vector<float> samples(static_cast<std::size_t>(job.at("length").get<double>() * sampleRate) + 1);
    for (const auto& note : job.at("notes")) addNote(samples, note);
    // Overlapping notes can add up past 1; tanh bends them smoothly into the range from -1 to 1
    // that the encoder expects.
    for (float& sample : samples) sample = std::tanh(sample);

    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), 48);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_init_params(lame.get());
    std::vector<unsigned char> mp3(samples.size() * 2 + 16384);
    int size = lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, samples.size(), mp3.data(),
                                             mp3.size());
    if (size < 0) throw std::runtime_error("the encoder failed");
    // The encoder holds back samples until a frame is full; the flush writes the rest behind what
    // is already there.
    size += lame_encode_flush(lame.get(), mp3.data() + size, mp3.size() - size);
    return {{job["sound"], std::string(mp3.begin(), mp3.begin() + size)}};
}

} // namespace pack
