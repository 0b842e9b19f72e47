#pragma once

#include "menu/recognizer/Painter.h"
#include "menu/recognizer/TracingGuide.h"

namespace qalam {

/// What the recognizer tells its listener.
struct RecognizerEvent {
    enum class Kind {
        /// A touch has begun in the drawing area.
        drawing,
        /// A letter was set, or a stroke that is not its last was accepted.
        nextStroke,
        /// The last stroke was accepted.
        completed,
        /// The first stroke was rejected.
        tryAgain,
        /// A later stroke was rejected, but beat the try before it.
        betterStroke,
        /// A later stroke was rejected, and did not.
        failed,
    };

    Kind kind;
    /// The stroke to trace next, from 0.
    std::size_t stroke = 0;
    float lastScore = 0;
};

/// Judges a child's strokes of one letter form, one after another, against its template.
class Recognizer {
public:
    /// May destroy the recognizer.
    using Listener = std::function<void(const RecognizerEvent&)>;

    /// Draws into the group, and takes the touches of that area of the screen.
    Recognizer(Group& group, const Rect& area);
    Recognizer(const Recognizer&) = delete;
    Recognizer& operator=(const Recognizer&) = delete;

    void SetEventListener(Listener newListener) { listener = std::move(newListener); }

    /// Starts a letter form. The listener must be set first, and the template must outlive the recognizer.
    void SetLetter(const Glyph& glyph, int letterHelpLevel);

    /// Gets the guide ready to demonstrate the stroke to trace next, and returns the demonstration's moving point.
    DisplayObject& HelpStroke(Callback onFirstPass);

    const Glyph& CurrentLetter() const { return *currentLetter; }
    TracingGuide& Help() { return help; }
    const TracingGuide& Help() const { return help; }

private:
    static constexpr float noScore = -1;

    void judge(const geometry::Points& drawn);
    void accept(float score);
    void reject(float score);
    void drawLetterFrame();
    void send(RecognizerEvent::Kind kind, float score = 0) const;

    Painter painter;
    TracingGuide help;
    Listener listener;
    const Glyph* currentLetter = nullptr;
    std::size_t currentTargetStroke = 0;
    float lastStrokeScore = noScore;
    int helpLevel = 0;
};

}  // namespace qalam
