#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "menu/recognizer/LetterFit.h"

namespace qalam {

/// The line that a letter stands on, darker where the letter joins its neighbours.
class Baseline final : public Group {
public:
    void Place(const Glyph& glyph, const LetterFit& fit);

private:
    Rectangle& centerLine = Add<Rectangle>(Vec2{});
    Rectangle& centerLineStart = Add<Rectangle>(Vec2{});
    Rectangle& centerLineEnd = Add<Rectangle>(Vec2{});
};

}  // namespace qalam
