/*
 * Splits one line of a motion file into words and turns them into numbers and tracks. Callers take
 * words from the front, so each method relies on the ones before it having taken exactly their
 * share. The track readers run to the end of the line, apart from a single constant, which takes
 * one word. Malformed input fails with the line's source.
 */
#include "art/MotionLine.h"

#include <iomanip>
#include <sstream>

namespace bake {
namespace {

struct PropertyName {
    std::string_view name;
    Property property;
    /// The value that changes nothing.
    float rest;
};

// Visibility is not listed, as `show` and `hide` are words of their own. The rest value serves as
// the middle of a wave.
constexpr PropertyName propertyNames[] = {
    {"rotate", Property::rotate, 0},
    {"x", Property::x, 0},
    {"y", Property::y, 0},
    {"scale", Property::scale, 1},
    {"scale-x", Property::scaleX, 1},
    {"scale-y", Property::scaleY, 1},
    {"alpha", Property::alpha, 1},
};

}  // namespace

MotionLine::MotionLine(std::string_view text, Source where, const Parameters& known)
    : source(std::move(where)), parameters(known) {
    // Cuts off everything from the first `#`, even within quotes. Quoted text with spaces counts
    // as one word.
    std::istringstream in{std::string(text.substr(0, text.find('#')))};
    for (std::string word; in >> std::quoted(word);) words.push_back(word);
}

bool MotionLine::Accept(std::string_view word) {
    if (AtEnd() || words.front() != word) return false;
    words.pop_front();
    return true;
}

std::string MotionLine::TakeWord() {
    if (AtEnd()) source.Fail("the line ends too soon");
    std::string word = words.front();
    words.pop_front();
    return word;
}

float MotionLine::TakeSeconds() {
    const float seconds = TakeNumber();
    if (seconds <= 0) source.Fail("an animation must last longer than 0 seconds");
    return seconds;
}

std::pair<Property, Track> MotionLine::TakeTrack() {
    if (Accept("show")) return {Property::shown, takeSpans(true)};
    if (Accept("hide")) return {Property::shown, takeSpans(false)};
    for (const auto& [name, property, rest] : propertyNames) {
        if (!Accept(name)) continue;
        if (Accept("wave")) return {property, takeWave(rest)};
        // Only `y` can be planted; after any other property the word is read as a key and fails.
        if (property == Property::y && Accept("planted")) return {property, Planted{}};
        return {property, takeKeys()};
    }
    source.Fail("unknown property " + TakeWord());
}

float MotionLine::Number(std::string_view word) const {
    // Drops the dash and looks up the rest, so "-$lean" is -5 when `lean` is 5.
    if (word.starts_with("-$")) return -Number(word.substr(1));
    if (!word.starts_with('$')) return source.Number(word);
    const auto found = parameters.find(word.substr(1));
    if (found == parameters.end()) source.Fail("unknown parameter " + std::string(word.substr(1)));
    return found->second;
}

// A fraction may equal the one before it, which lets two keys make a sudden jump.
float MotionLine::fractionFrom(std::string_view word, float earliest) const {
    const float fraction = Number(word);
    if (fraction < earliest || fraction > 1)
        source.Fail("fractions must rise from 0 to 1, but here is " + std::string(word));
    return fraction;
}

Keys MotionLine::takeKeys() {
    Keys track{.easing = Accept("linear") ? Keys::Easing::linear : Keys::Easing::smooth};
    // A single word without a colon is a constant: one key at 0, which holds throughout.
    if (words.size() == 1 && words.front().find(':') == std::string::npos) return {{{0, TakeNumber()}}};
    do {
        const std::vector<std::string> halves = Split(TakeWord(), ':');
        if (halves.size() != 2) source.Fail("a key is FRACTION:VALUE, not " + halves.front());
        const float earliest = track.keys.empty() ? 0 : track.keys.back().fraction;
        track.keys.push_back({fractionFrom(halves[0], earliest), Number(halves[1])});
    } while (!AtEnd());
    return track;
}

// Without spans the value holds throughout. Otherwise it switches at each border: `show 0.2 0.5`
// gives the keys 0:0, 0.2:1 and 0.5:0.
Keys MotionLine::takeSpans(bool shown) {
    const float inside = shown ? 1 : 0;
    const float outside = 1 - inside;
    Keys track{{{0, AtEnd() ? inside : outside}}, Keys::Easing::stepped};
    while (!AtEnd()) {
        const float from = fractionFrom(TakeWord(), track.keys.back().fraction);
        const float to = fractionFrom(TakeWord(), from);
        track.keys.push_back({from, inside});
        // What lasts to the end also holds on the last frame of an animation that is played once.
        if (to < 1) track.keys.push_back({to, outside});
    }
    return track;
}

// The amplitude comes first, then the options in any order. Unless `around` is given, a scale
// swings about 1 and a rotation about 0.
Wave MotionLine::takeWave(float rest) {
    Wave wave{.amplitude = TakeNumber(), .around = rest};
    while (!AtEnd()) {
        if (Accept("cycles")) {
            wave.cycles = TakeNumber();
        } else if (Accept("phase")) {
            wave.phase = TakeNumber();
        } else if (Accept("around")) {
            wave.around = TakeNumber();
        } else {
            source.Fail("a wave has no " + TakeWord());
        }
    }
    return wave;
}

}  // namespace bake
