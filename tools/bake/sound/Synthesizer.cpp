/*
 * Renders layers to samples. For each start and each scattered copy, addPhrase draws a pitch
 * shift, a moment and a distance, then mixes in the note and its repeats; playNote generates a
 * tone or noise, filters it and shapes its volume. One Dice per layer is passed down by reference,
 * so the order of draws is part of the result: an added draw changes what follows it in that
 * layer.
 */
#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

/// Envelopes, pitches and filters are worked out once for this many samples.
constexpr std::size_t controlStep = 16;

/// Chance that comes out the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    float Between(float low, float high) {
        // The standard fixes the numbers of mt19937 but not those of its distributions, hence the
        // scaling by hand.
        return std::lerp(low, high, static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()));
    }

private:
    std::mt19937 generator;
};

// Reads a curve at a progress from 0 to 1. For {100, 200, 400} at 0.75 the position is 1.5,
// halfway between the last two values, which gives 300. Later progress holds the last value. The
// curve must not be empty, since size() - 1 would wrap.
float valueAt(const Curve& curve, float progress) {
    const float position = std::min(progress, 1.0F) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - static_cast<float>(index));
}

// Frequency ratio of a pitch shift: 12 semitones give 2, and -12 give 0.5.
float interval(float semitones) {
    return std::exp2(semitones / 12);
}

enum class Pass { low, high, band };

/// Sweeps a two-pole state-variable filter along a curve of frequencies.
void filter(Samples& note, Pass pass, const Curve& frequencies, float transpose, float q) {
    if (frequencies.empty()) return;
    const float damping = 1 / q;
    float tuning = 0;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (i % controlStep == 0) {
            const float frequency = valueAt(frequencies, static_cast<float>(i) / note.size()) * transpose;
            // The tangent grows without bound towards half the sample rate, so the cutoff is held
            // at 0.45 of the rate, or 19845 Hz.
            tuning = std::tan(turn / 2 * std::min(frequency / sampleRate, 0.45F));
        }
        const float high = (note[i] - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        // The states carry over to the next sample, so they change only after `band` and `low`
        // have been worked out from the old ones.
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        note[i] = pass == Pass::low ? low : pass == Pass::high ? high : band;
    }
}

/// A ramp with its jump rounded off, which would otherwise whistle.
float saw(float phase, float step) {
    // Only samples within one step of the jump are corrected. At phase 0 the ramp's -1 gains 1 and
    // becomes 0, the middle of the jump. A step of 0 never reaches the division.
    const auto rounding = [step](float distance) { return distance < step ? std::pow(1 - distance / step, 2.0F) : 0; };
    return 2 * phase - 1 + rounding(phase) - rounding(1 - phase);
}

/// Each partial is softer than the one before and, in a decaying note, dies sooner.
void addTones(Samples& note, const Layer& layer, float transpose) {
    for (std::size_t partial = 0; partial < layer.partials.size(); ++partial) {
        float phase = 0;
        float step = 0;
        float strength = 0;
        for (std::size_t i = 0; i < note.size(); ++i) {
            if (i % controlStep == 0) {
                const float time = static_cast<float>(i) / sampleRate;
                const float vibrato = interval(layer.vibratoSemitones * std::sin(turn * layer.vibratoRate * time));
                // The step is in turns per sample: 441 Hz advances the phase by 0.01.
                step = valueAt(layer.pitch, time / layer.duration) * layer.partials[partial] * transpose * vibrato /
                       sampleRate;
                // The partials start at 1, 1/2, 1/3 and so on. The first has no decay of its own
                // here; shape applies the decay that all of them share.
                strength = (layer.decay > 0 ? std::exp(-time * partial / layer.decay / 2) : 1) / (partial + 1);
            }
            note[i] += strength * (layer.wave == Wave::saw ? saw(phase, step) : std::sin(turn * phase));
            phase += step;
            // Keeps the phase between 0 and 1, as saw expects, and keeps a float precise through a
            // long note.
            phase -= std::floor(phase);
        }
    }
}

void addNoise(Samples& note, Wave wave, Dice& dice) {
    constexpr float rumbleLeak = 0.98F;
    constexpr float rumbleGain = 0.2F;
    float rumble = 0;
    for (float& sample : note) {
        const float white = dice.Between(-1, 1);
        // A leaky sum: each sample keeps 98% of the last, so slow movements build up and fast ones
        // cancel out.
        rumble = rumble * rumbleLeak + white * rumbleGain;
        sample += wave == Wave::rumble ? rumble : white;
    }
}

/// A quarter of a sine, so that one note's release and the next one's attack add up to a steady power.
float ramp(float time, float length) {
    // With a length of 0 the result is 1 for any time from 0 on, without dividing.
    return time < length ? std::sin(turn / 4 * time / length) : 1;
}

void shape(Samples& note, const Layer& layer, Dice& dice) {
    // Random levels spaced evenly over the note: a rate of 8 over 0.5 seconds gives 5 levels with
    // 4 gaps between them. With a depth of 0 they are all 1, yet still use up draws.
    Curve flutter(static_cast<std::size_t>(layer.flutterRate * layer.duration) + 1);
    for (float& level : flutter) level = 1 - dice.Between(0, layer.flutterDepth);
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        const float progress = time / layer.duration;
        note[i] *= ramp(time, layer.attack) * ramp(layer.duration - time, layer.release) * valueAt(flutter, progress);
        if (layer.decay > 0) note[i] *= std::exp(-time / layer.decay);
        if (!layer.swell.empty()) note[i] *= valueAt(layer.swell, progress);
        // A depth of 0.4 swings the volume between 0.6 and 1, starting from 0.6.
        if (layer.tremoloDepth > 0)
            note[i] *= 1 - layer.tremoloDepth * (1 + std::cos(turn * layer.tremoloRate * time)) / 2;
    }
}

Samples playNote(const Layer& layer, float transpose, Dice& dice) {
    // At this Q the low and high passes have no peak at their cutoff; the layer's own `q` goes to
    // the band pass alone.
    constexpr float flatQ = 0.707F;
    Samples note(SamplesIn(layer.duration));
    if (layer.pitch.empty()) {
        addNoise(note, layer.wave, dice);
    } else {
        addTones(note, layer, transpose);
    }
    filter(note, Pass::band, layer.bandpass, transpose, layer.q);
    filter(note, Pass::low, layer.lowpass, transpose, flatQ);
    filter(note, Pass::high, layer.highpass, transpose, flatQ);
    // Shaping follows the filters, so that the attack and release also fade what the filters put
    // out.
    shape(note, layer, dice);
    return note;
}

/// A note and its repeats, at one pitch. Scattered ones come at any moment of their span, some near and some far.
void addPhrase(Samples& mix, const Layer& layer, float start, Dice& dice) {
    constexpr float farthest = 0.3F;
    // Drawn once, so the repeats share their pitch, while playNote draws fresh noise and flutter
    // for each.
    const float transpose = interval(dice.Between(-layer.varySemitones, layer.varySemitones));
    const float lateness = dice.Between(0, 1);
    const float nearness = layer.scatterSpan > 0 ? dice.Between(farthest, 1) : 1;
    // With `fadeOverSpan` at 0.5, a note halfway through the span keeps 0.75 of its gain.
    const float gain = layer.gain * nearness * (1 - layer.fadeOverSpan * lateness);
    for (int repeat = 0; repeat < layer.repeats; ++repeat) {
        const double time = start + lateness * layer.scatterSpan + repeat * layer.repeatGap;
        MixInto(mix, playNote(layer, transpose, dice), SamplesIn(time), gain);
    }
}

}  // namespace

Samples Synthesize(const std::vector<Layer>& layers) {
    Samples mix;
    unsigned seed = 0;
    for (const Layer& layer : layers) {
        // Seeding by position means that editing one layer leaves the chance of the others as it
        // was, while reordering layers changes it.
        Dice dice(++seed);
        for (const float start : layer.starts) {
            for (int phrase = 0; phrase < layer.scatterCount; ++phrase) addPhrase(mix, layer, start, dice);
        }
    }
    return mix;
}

}  // namespace bake
