/*
 * Answers the recognizer's events by recording them in the letter's progress and steering pen,
 * guide and voice. A stroke is recorded before help is drawn or shown, because both depend on the
 * resulting help level. Below noHelp, ShowHelp has the pen ride on the guide; from there on it
 * just encourages.
 */
#include "menu/Lesson.h"

#include "engine/display/Stage.h"
#include "menu/DrawingArea.h"
#include "menu/Feedback.h"
#include "menu/Pen.h"
#include "userdata/LetterProgress.h"

namespace qalam {

Lesson::Lesson(Group& page, const Glyph& glyph, LetterProgress& letter, Pen& pen, Feedback& feedback,
               Callback onCompleted)
    : letter(letter),
      pen(pen),
      feedback(feedback),
      onCompleted(std::move(onCompleted)),
      recognizer(page, DrawingArea(page.GetStage().viewport)) {
    recognizer.SetEventListener([this](const RecognizerEvent& event) { recognizerEvent(event); });
    recognizer.SetLetter(glyph, letter.helpLevel);
}

void Lesson::ShowHelp() {
    if (needsHelp()) return demonstrate();
    // A rejected stroke cuts the line short and starts a demonstration, which the line's end must not call off.
    feedback.TryWithoutMe(Guard([this] {
        if (!needsHelp()) pen.ReturnHome();
    }));
}

void Lesson::demonstrate() {
    const DisplayObject& guide = recognizer.HelpStroke([this] { pen.ReturnHome(); });
    // Guide and pen set off together from SetTarget's callback, not from here; the callback given
    // to HelpStroke sends the pen home.
    const auto rideAlong = [this, &guide] {
        pen.Follow(guide);
        recognizer.Help().StartHelp();
    };
    pen.SetTarget(guide.Position(), Guard(rideAlong));
}

void Lesson::recognizerEvent(const RecognizerEvent& event) {
    using enum RecognizerEvent::Kind;
    switch (event.kind) {
        case drawing: return makeWay();
        case nextStroke: return moveOnTo(event.stroke);
        case completed: return complete();
        case tryAgain:
        case betterStroke:
        case failed: return retry();
    }
}

void Lesson::makeWay() {
    recognizer.Help().StopHelp();
    pen.ReturnHome();
}

void Lesson::moveOnTo(std::size_t stroke) {
    // The first stroke to trace is announced without one being finished before it, so there is
    // nothing to accept.
    if (stroke == recognizer.CurrentLetter().FirstStrokeToTrace()) return;
    letter.AcceptStroke();
    pen.ReturnHome();
    if (!needsHelp()) return;
    recognizer.Help().DrawStrokes(letter.helpLevel);
    ShowHelp();
}

void Lesson::retry() {
    feedback.TryAgain();
    letter.RejectStroke();
    recognizer.Help().DrawStrokes(letter.helpLevel);
    ShowHelp();
}

void Lesson::complete() {
    letter.AcceptStroke();
    pen.ReturnHome();
    feedback.GoodJob();
    // The callback may destroy this lesson, so it is moved out of the member first, and no member
    // may be touched after it.
    std::exchange(onCompleted, {})();
}

bool Lesson::needsHelp() const {
    return letter.helpLevel < LetterProgress::noHelp;
}

}  // namespace qalam
