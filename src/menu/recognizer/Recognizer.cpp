/*
 * Takes each finished stroke from the painter, scores it against the stroke whose turn it is, and
 * reports the outcome. Painter, guide and scoring share one fit, which scoring the first line may
 * change. Acceptance then redraws the frame and dashes by the new fit, while rejection puts the
 * default back.
 */
#include "menu/recognizer/Recognizer.h"

#include "engine/core/Log.h"
#include "libs/Analytics.h"
#include "menu/recognizer/StrokeScore.h"

namespace qalam {

using enum RecognizerEvent::Kind;

// The guide keeps a reference to the painter's fit, so painter must stay declared before help.
Recognizer::Recognizer(Group& group, const Rect& area) : painter(group, area), help(group, painter.Fit()) {}

void Recognizer::SetLetter(const Glyph& glyph, int letterHelpLevel) {
    Require(listener != nullptr, "No listener set, please set it before setting letter!");
    currentLetter = &glyph;
    helpLevel = letterHelpLevel;
    lastStrokeScore = noScore;
    currentTargetStroke = glyph.FirstStrokeToTrace();

    painter.SetEventListener({.onDrawing = [this] { send(drawing); },
                              .onEndStroke = [this](const geometry::Points& drawn) { judge(drawn); }});
    // The default fit is set before anything is drawn, since the baseline and dashes are placed
    // through it.
    painter.Fit().SetLetterScale(glyph);
    help.SetGlyph(glyph);
    help.DrawStrokes(helpLevel);
    drawLetterFrame();
    send(nextStroke);
}

DisplayObject& Recognizer::HelpStroke(Callback onFirstPass) {
    return help.ShowHelp(currentTargetStroke, std::move(onFirstPass));
}

void Recognizer::judge(const geometry::Points& drawn) {
    const GlyphStroke& target = currentLetter->strokes[currentTargetStroke];
    const float score = ScoreStroke(drawn, target, painter.Fit());
    Analytics().logEvent("stroke", {{"letter", currentLetter->name.Text()}, {"score", score}});
    // A line whose template score is 0.8 must beat 0.85 * 0.8 = 0.68; a score equal to the
    // threshold is rejected.
    if (score > AcceptanceThreshold(target)) {
        accept(score);
    } else {
        reject(score);
    }
}

void Recognizer::accept(float score) {
    drawLetterFrame();
    // The first traced stroke fitted the letter, and the dashes must lie where it now is.
    if (currentTargetStroke == currentLetter->FirstStrokeToTrace()) help.DrawStrokes(helpLevel);
    painter.FreezeStroke();
    lastStrokeScore = noScore;
    // With three strokes, index 2 gives 3 % 3 = 0, which marks the letter as completed. The index
    // moves on before send, so that the event carries the next stroke.
    currentTargetStroke = (currentTargetStroke + 1) % currentLetter->strokes.size();
    send(currentTargetStroke == 0 ? completed : nextStroke, score);
}

void Recognizer::reject(float score) {
    painter.RemoveStroke();
    if (currentTargetStroke == currentLetter->FirstStrokeToTrace()) {
        // Undoes any fit this try made, so the next try is fitted afresh and the dashes already on
        // screen match again.
        painter.Fit().SetLetterScale(*currentLetter);
        lastStrokeScore = score;
        return send(tryAgain, score);
    }
    // Tries scoring 0.3, 0.2 and 0.1 give betterStroke, failed and betterStroke: a failure sets
    // the remembered score back to -1, and the next try is compared with that.
    const bool improved = score > lastStrokeScore;
    lastStrokeScore = improved ? score : noScore;
    send(improved ? betterStroke : failed, score);
}

/// What the child is given: the baseline, and the fill stroke if there is one.
void Recognizer::drawLetterFrame() {
    painter.ResetCenterLine(*currentLetter);
    if (!currentLetter->StartsWithFill()) return;
    painter.DrawStroke(painter.Fit().TranslatePointsToScreen(currentLetter->strokes.front().points));
}

/// Always the last thing that a method does, and through a copy, since the listener may destroy this recognizer.
void Recognizer::send(RecognizerEvent::Kind kind, float score) const {
    const Listener notify = listener;
    notify({kind, currentTargetStroke, score});
}

}  // namespace qalam
