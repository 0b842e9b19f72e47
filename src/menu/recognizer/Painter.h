#pragma once

#include "menu/recognizer/Baseline.h"
#include "menu/recognizer/InkTrail.h"

namespace qalam {

/// The drawing area: turns a touch into ink and a stroke, and shows what became of the strokes so far.
class Painter {
public:
    /// Either call may destroy the painter.
    struct Listener {
        std::function<void()> onDrawing;
        /// Gets the stroke's screen points, without repeats.
        std::function<void(const geometry::Points&)> onEndStroke;
    };

    Painter(Group& group, const Rect& area);

    void SetEventListener(Listener newListener) { listener = std::move(newListener); }

    LetterFit& Fit() { return fit; }
    void ResetCenterLine(const Glyph& glyph) { baseline.Place(glyph, fit); }

    /// Draws a fill stroke for the child, in place of the last one.
    void DrawStroke(geometry::Points screenPoints);

    /// Keeps the stroke just finished, in green.
    void FreezeStroke();

    /// Fades the stroke just finished, in red.
    void RemoveStroke();

private:
    void touch(const TouchEvent& event);
    void beginStroke(Vec2 point);
    void endStroke();
    void dropStroke();

    LetterFit fit;
    Listener listener;
    Owned<Group> frozenGroup;
    Owned<Group> drawGroup;
    Rectangle& drawArea;
    Baseline& baseline;
    Owned<Line> drawnStroke;
    Owned<InkTrail> currentStroke;
    Owned<InkTrail> lastStroke;
};

}  // namespace qalam
