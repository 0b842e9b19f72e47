/*
 * Edits buffers of mono samples in place: mixing, wrapping a tail round, fading the ends and
 * setting the level. SamplesIn converts seconds to a count for the rest.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

/// Leaves room for the overshoot of MP3.
constexpr float highestPeak = 0.85F;

// Keeps a running sum of squares over 8820 samples, adding the newest and dropping the one that
// leaves. A shorter sound is still divided by the full window, so it measures quieter.
float loudestRms(const Samples& sound) {
    const std::size_t window = SamplesIn(0.2);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i];
        if (i >= window) energy -= sound[i - window] * sound[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

// `edge` may be a reverse iterator, so the same loop fades in from the front and out from the
// back.
void fadeFrom(auto edge, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) edge[i] *= static_cast<float>(i) / length;
}

}  // namespace

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

void MixInto(Samples& mix, const Samples& sound, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void WrapAround(Samples& sound, std::size_t length) {
    // The modulo folds a long tail several times: with a length of 100, sample 250 lands on 50.
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

void SoftenEnds(Samples& sound) {
    fadeFrom(sound.begin(), std::min(sound.size(), SamplesIn(0.001)));
    fadeFrom(sound.rbegin(), std::min(sound.size(), SamplesIn(0.03)));
}

void SetLoudness(Samples& sound, float decibels) {
    const float rms = loudestRms(sound);
    // Written as a negation so that NaN is refused as well.
    if (!(rms > 0)) throw std::runtime_error("the sound is silent");
    const auto [lowest, highest] = std::ranges::minmax(sound);
    // At -20 decibels the target is 0.1, so an RMS of 0.2 asks for a gain of 0.5. A peak of 2
    // allows 0.425, and the smaller gain wins.
    const float gain = std::min(std::pow(10.0F, decibels / 20) / rms, highestPeak / std::max(-lowest, highest));
    for (float& sample : sound) sample *= gain;
}

}  // namespace bake
