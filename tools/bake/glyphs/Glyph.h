#pragma once

#include "CentreLine.h"
#include "common/Files.h"

namespace bake {

/// One line of the pen, or a dot when it has one point.
struct Stroke {
    double score = 0;
    std::vector<Vec2> points;
};

/// One form of one letter, as its drawing gives it.
struct Glyph {
    Path source;
    std::string letter;
    std::string form;
    std::vector<Stroke> strokes;
};

/// The forms that one drawing holds; see docs/glyphs.md.
std::vector<Glyph> ReadGlyphs(const Path& drawing);

}  // namespace bake
