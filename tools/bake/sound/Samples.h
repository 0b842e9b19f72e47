#pragma once

#include <vector>

namespace bake {

inline constexpr int sampleRate = 44100;

/// Mono sound; full scale is 1.
using Samples = std::vector<float>;

std::size_t SamplesIn(double seconds);

/// Adds `sound` in from sample `start`, making room for it.
void MixInto(Samples& mix, const Samples& sound, std::size_t start, float gain);

/// Cuts to `length` and adds what rang on past it to the beginning, so that the end leads into the start.
void WrapAround(Samples& sound, std::size_t length);

/// Fades both ends, just enough that neither clicks.
void SoftenEnds(Samples& sound);

/// Scales the loudest fifth of a second to `decibels` RMS, or as near as the peaks allow.
void SetLoudness(Samples& sound, float decibels);

}  // namespace bake
