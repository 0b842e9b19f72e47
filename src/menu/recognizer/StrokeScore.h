#pragma once

#include "menu/recognizer/LetterFit.h"

namespace qalam {

/// 1 for a perfect trace of the stroke, and less without limit the further the drawn screen points stray.
/// The first line that is scored also fits the letter to itself, and scores 0 when it cannot.
float ScoreStroke(geometry::PointSpan drawn, const GlyphStroke& stroke, LetterFit& fit);

/// The score that a trace of the stroke must beat.
float AcceptanceThreshold(const GlyphStroke& stroke);

}  // namespace qalam
