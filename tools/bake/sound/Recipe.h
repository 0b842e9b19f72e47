#pragma once

#include <string>
#include <vector>

#include "common/Files.h"

namespace bake {

/// Values spread evenly over a note, from its start to its end.
using Curve = std::vector<float>;

enum class Wave { sine, saw, noise, rumble };

/// One line of a recipe: a note, and when it sounds. docs/sound.md explains each field.
struct Layer {
    Wave wave = Wave::sine;
    float duration = 0;
    float gain = 1;
    float attack = 0.002F;
    float release = 0.005F;
    float decay = 0;
    Curve swell;

    Curve pitch;
    std::vector<float> partials{1};
    float vibratoRate = 0;
    float vibratoSemitones = 0;
    float tremoloRate = 0;
    float tremoloDepth = 0;
    float flutterRate = 0;
    float flutterDepth = 0;

    Curve lowpass;
    Curve highpass;
    Curve bandpass;
    float q = 1;

    std::vector<float> starts{0};
    float repeats = 1;
    float repeatGap = 0;
    float scatterCount = 1;
    float scatterSpan = 0;
    float varySemitones = 0;
    float fadeOverSpan = 0;
};

/// How to make one sound.
struct Recipe {
    float length = 0;
    float loudness = 0;
    bool loop = false;
    bool tune = false;
    std::string effects;
    std::vector<Layer> layers;
};

Recipe ReadRecipe(const Path& file);

}  // namespace bake
