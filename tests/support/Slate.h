#pragma once

#include "engine/system/Device.h"
#include "engine/system/Storage.h"
#include "menu/DrawingArea.h"
#include "menu/recognizer/GlyphTemplates.h"
#include "menu/recognizer/Recognizer.h"
#include "support/ChildHand.h"

namespace qalam {

inline const GlyphTemplates& Templates() {
    static Storage storage(ResourceFolder(), {});
    static const GlyphTemplates templates(storage);
    return templates;
}

/// A recognizer alone on a stage. Like the panel, it destroys the recognizer as soon as the letter is complete.
struct Slate {
    using Kind = RecognizerEvent::Kind;

    explicit Slate(const Glyph& glyph, const Viewport& viewport = {}, int helpLevel = 1) : stage(viewport) {
        recognizer->SetEventListener([this](const RecognizerEvent& event) {
            if (event.kind == Kind::completed) recognizer.reset();
            last = event;
        });
        recognizer->SetLetter(glyph, helpLevel);
    }

    Kind Draw(geometry::PointSpan points) {
        TraceStroke(stage, points);
        return last.kind;
    }

    bool Accepts(geometry::PointSpan points) { return Draw(points) == Kind::nextStroke || !recognizer; }

    /// True when every stroke is accepted at the first try.
    bool Completes(const Handwriting& strokes) {
        return std::ranges::all_of(strokes, [this](const auto& stroke) { return Accepts(stroke); }) && !recognizer;
    }

    Stage stage;
    std::unique_ptr<Recognizer> recognizer = std::make_unique<Recognizer>(stage, DrawingArea(stage.viewport));
    RecognizerEvent last{};
};

}  // namespace qalam
