#pragma once

#include "menu/SuccessStars.h"

namespace qalam {

struct Context;

/// What the pen says about the child's tracing, and the stars that reward it.
/// A line's callback runs when the line ends, is stopped or is dropped, unless this object has gone by then.
class Feedback final : public Trackable {
public:
    /// The stars will show in `group`.
    Feedback(const Context& context, Group& group);

    // These wait for the lines before them.
    void LetMeShowYou(Callback onEnd = {});
    void TryWithoutMe(Callback onEnd);
    /// Names the letter, and the word that starts with it.
    void TryLetter(const std::string& letterSound, const std::string& blockSound);

    // These interrupt.
    void GoodJob();
    void TryAgain();
    void StopTalking();

    void ShowSuccess(const Glyph& glyph, Callback onDone) { stars->Show(glyph, std::move(onDone)); }

private:
    void queue(std::string_view line, Callback onEnd = {});
    void interrupt(std::string_view line);

    const Context& context;
    Owned<SuccessStars> stars;
    std::size_t letmeshowyoupos = 0;
};

}  // namespace qalam
