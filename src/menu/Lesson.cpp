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
    const Callback sendPenHome = Guard([this] { pen.ReturnHome(); });
    if (!needsHelp()) return feedback.TryWithoutMe(sendPenHome);

    const DisplayObject& guide = recognizer.HelpStroke(sendPenHome);
    const auto demonstrate = [this, &guide] {
        pen.Follow(guide);
        recognizer.Help().StartHelp();
    };
    pen.SetTarget(guide.Position(), Guard(demonstrate));
}

void Lesson::recognizerEvent(const RecognizerEvent& event) {
    using enum RecognizerEvent::Kind;
    switch (event.kind) {
        case drawing: recognizer.Help().StopHelp(); return pen.ReturnHome();
        case nextStroke: return moveOnTo(event.stroke);
        case completed: return complete();
        case tryAgain:
        case betterStroke:
        case failed: return retry();
    }
}

void Lesson::moveOnTo(std::size_t stroke) {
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
    std::exchange(onCompleted, {})();
}

bool Lesson::needsHelp() const {
    return letter.helpLevel < LetterProgress::noHelp;
}

}  // namespace qalam
