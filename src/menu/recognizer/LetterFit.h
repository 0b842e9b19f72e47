#pragma once

#include "menu/recognizer/Glyph.h"

namespace qalam {

/// Where a letter lies in the drawing area: centred at first, then stretched to the child's own first stroke.
class LetterFit {
public:
    explicit LetterFit(Rect drawingArea) : area(drawingArea) {}

    /// Gives the letter its default size and place, and forgets any fit.
    void SetLetterScale(const Glyph& glyph);

    /// Lays the box of the template's stroke over that of the drawn one, unless the letter is fitted already.
    /// Fails, and changes nothing, when the shapes differ too much or the letter would be tiny or leave the area.
    bool FitScale(geometry::PointSpan drawn, const GlyphStroke& stroke);

    Vec2 TranslateToScreen(Vec2 point) const { return point * scaleFactor + area.Centre() + letterOffset; }
    Vec2 TranslateToLetter(Vec2 point) const;
    geometry::Points TranslatePointsToScreen(geometry::PointSpan points) const;
    geometry::Points TranslatePointsToLetter(geometry::PointSpan points) const;
    Rect TranslateBoxToScreen(const Rect& box) const;

    const Rect& Area() const { return area; }

private:
    void place(Vec2 scale, Vec2 letterPoint, Vec2 screenPoint);
    bool fitsArea() const;

    Rect area;
    Rect letterBox;
    Vec2 scaleFactor{1, 1};
    Vec2 letterOffset;
    bool fitted = false;
};

}  // namespace qalam
