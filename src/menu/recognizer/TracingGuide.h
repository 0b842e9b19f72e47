#pragma once

#include "engine/display/Group.h"
#include "menu/recognizer/GuideDash.h"
#include "menu/recognizer/LetterFit.h"

namespace qalam {

/// The dashes along a letter's strokes, and the demonstration that walks along one of them.
class TracingGuide {
public:
    TracingGuide(Group& group, const LetterFit& letterFit);

    void SetGlyph(const Glyph& newGlyph) { glyph = &newGlyph; }

    /// Lays the dashes afresh: fewer at a higher help level, and none at the highest.
    void DrawStrokes(int helpLevel);

    /// Gets ready to demonstrate a stroke, and hides the strokes before it. Returns the demonstration's moving point,
    /// which waits on the stroke's start.
    DisplayObject& ShowHelp(std::size_t stroke, Callback onFirstPass);

    /// Walks along the stroke, over and over, until stopped.
    void StartHelp() { walkTo(0); }
    void StopHelp();

    /// True once the guide has been shown or stopped.
    bool Stopped() const { return stopped; }

private:
    struct GuidedStroke {
        geometry::Points followPoints;
        std::vector<GuideDash*> helpPoints;
    };

    GuidedStroke layOut(const GlyphStroke& stroke, int helpLevel);
    geometry::PointSpan route() const;
    void walkTo(std::size_t point);
    void pauseAndRestart();
    void popDashAt(float distance);

    const LetterFit& fit;
    const Glyph* glyph = nullptr;
    Owned<Group> helpGroup;
    Owned<Group> followGroup;
    std::vector<GuidedStroke> strokes;

    std::size_t helpStroke = 0;
    Callback helpCallback;
    std::optional<std::size_t> lastZoomed;
    Ticket nextStep;
    bool stopped = false;
};

}  // namespace qalam
