#pragma once

#include <deque>

#include "art/Motion.h"

namespace bake {

using Parameters = std::map<std::string, float, std::less<>>;

/// The words of one line of a motion file, taken from left to right.
class MotionLine {
public:
    MotionLine(std::string_view text, Source where, const Parameters& known);

    const Source source;

    bool AtEnd() const { return words.empty(); }

    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);

    std::string TakeWord();
    float TakeNumber() { return Number(TakeWord()); }
    float TakeSeconds();

    /// Takes `PROPERTY VALUES`.
    std::pair<Property, Track> TakeTrack();

    /// A number, `$parameter` or `-$parameter`.
    float Number(std::string_view word) const;

private:
    float fractionFrom(std::string_view word, float earliest) const;
    Keys takeKeys();
    Keys takeSpans(bool shown);
    Wave takeWave(float rest);

    std::deque<std::string> words;
    const Parameters& parameters;
};

}  // namespace bake
