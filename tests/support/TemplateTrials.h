#pragma once

#include "support/Slate.h"

namespace qalam {

/// The letter's name and form, as the templates are keyed: "kaffinal".
std::string FormName(const Glyph& glyph);

/// The share of tries in which the hand completes the letter with every stroke accepted at the first try.
double ShareWrittenFirstTime(const Glyph& glyph, const Viewport& viewport, const HandStyle& style, Random& random,
                             int tries);

/// How many of the scribbles are taken for the letter's first stroke.
int ScribblesTaken(const Glyph& glyph, const Viewport& viewport, Random& random, int tries);

/// The letter's strokes that are accepted when drawn backwards, after the ones before them were traced exactly.
std::vector<std::size_t> BackwardStrokesTaken(const Glyph& glyph, const Viewport& viewport);

/// Two forms of one kind and of as many strokes, the exact trace of the first completing the second.
struct Confusion {
    const Glyph* written;
    const Glyph* taken;
};

std::vector<Confusion> NeighboursTaken(std::span<const Glyph> glyphs, const Viewport& viewport);

}  // namespace qalam
