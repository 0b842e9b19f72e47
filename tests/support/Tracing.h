#pragma once

#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "menu/recognizer/Glyph.h"

namespace qalam {

/// The screen points of each stroke that a finger makes to write a letter on the open panel.
using Handwriting = std::vector<geometry::Points>;

/// Exactly along the dashes.
Handwriting ExactHandwriting(const Glyph& glyph, const Viewport& viewport);

/// One aimless stroke inside the drawing area, either looping or zigzag.
geometry::Points Scribble(const Viewport& viewport, Random& random);

/// One touch through the points, with no time passing.
void TraceStroke(Stage& stage, geometry::PointSpan points);

/// Writes the whole letter exactly, with touches.
void TraceLetter(Stage& stage, const Glyph& glyph);

}  // namespace qalam
