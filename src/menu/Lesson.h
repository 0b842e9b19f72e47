#pragma once

#include "menu/recognizer/Recognizer.h"

namespace qalam {

class Feedback;
class Pen;
struct LetterProgress;

/// One letter on the open panel: records each judgement of the recognizer, and answers it with pen, guide and voice.
class Lesson final : public Trackable {
public:
    /// `onCompleted` runs when the last stroke is accepted, and may destroy the lesson.
    Lesson(Group& page, const Glyph& glyph, LetterProgress& letter, Pen& pen, Feedback& feedback, Callback onCompleted);

    /// Has the pen demonstrate the stroke to trace, or encourage a child who needs no more help.
    void ShowHelp();

    /// True until the first demonstration or the first touch.
    bool IsUntouched() const { return !recognizer.Help().Stopped(); }

private:
    void demonstrate();
    void recognizerEvent(const RecognizerEvent& event);
    void makeWay();
    void moveOnTo(std::size_t stroke);
    void retry();
    void complete();
    bool needsHelp() const;

    LetterProgress& letter;
    Pen& pen;
    Feedback& feedback;
    Callback onCompleted;
    Recognizer recognizer;
};

}  // namespace qalam
