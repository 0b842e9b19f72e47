#pragma once

#include "support/Tracing.h"

namespace qalam {

/// How far a child's hand strays from the dashes. Lengths are in letter units, shares are of a stroke's length and
/// angles in degrees. The sway, the short starts and ends and the rounding are about the figure given, from half of
/// it to half as much again; every other slip is drawn anywhere up to its figure.
struct HandStyle {
    /// A wave to either side of the line along a stroke, and a small shake at every touch point.
    float sway = 0;
    float tremor = 0;
    /// The whole letter turned, larger or smaller, wider or narrower, and off its place.
    float tilt = 0;
    float resize = 0;
    float stretch = 0;
    float shift = 0;
    /// A stroke begun after its start or ended before its end, or run on past both.
    float lateStart = 0;
    float earlyEnd = 0;
    float overshoot = 0;
    /// How far before a corner the finger starts to round it off.
    float cornerCut = 0;
    /// A dot tapped off its place, and as a small ring of this radius in place of a tap.
    float dotMiss = 0;
    float dotRing = 0;

    /// A five-year-old taking care over the dashes.
    static HandStyle Typical();

    /// The same hand, its every slip of length the given times as large.
    HandStyle Larger(float factor) const;
};

/// A letter written over the dashes by a child's hand. The whole letter, every stroke of it, keeps the size, slant
/// and place the child gave it, wherever the fit of the first stroke moves the dashes.
Handwriting ChildHandwriting(const Glyph& glyph, const Viewport& viewport, Random& random,
                             const HandStyle& style = HandStyle::Typical());

}  // namespace qalam
