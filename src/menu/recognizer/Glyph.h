#pragma once

#include <vector>

#include "engine/core/Name.h"
#include "libs/geometry.h"

namespace qalam {

/// One line or dot of a letter, in letter units: y grows downwards from the baseline.
struct GlyphStroke {
    /// How closely the stroke must be followed, up to 1.
    float score = 0;
    geometry::Points points;
    /// Drawn for the child instead of traced. Only a first stroke can be.
    bool fill = false;

    bool IsDot() const { return points.size() == 1; }
};

/// The template of one form of one letter: its strokes in tracing order.
struct Glyph {
    Name name;
    Name variation;
    std::vector<GlyphStroke> strokes;

    Rect Box() const;
    bool StartsWithFill() const { return strokes.front().fill; }
    std::size_t FirstStrokeToTrace() const { return StartsWithFill() ? 1 : 0; }
    bool JoinsRight() const { return variation == "final" || variation == "medial"; }
    bool JoinsLeft() const { return variation == "initial" || variation == "medial"; }
};

}  // namespace qalam
