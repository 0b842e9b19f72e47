#pragma once

#include "engine/display/Group.h"
#include "menu/recognizer/Glyph.h"

namespace qalam {

class Images;

/// Writes a letter once more across the screen, in stars that flare up one after another.
class SuccessStars final : public Group {
public:
    explicit SuccessStars(const Images& pictures) : images(pictures) {}

    /// `onGone` runs when the last star has faded, and never if this group is removed first.
    void Show(const Glyph& glyph, Callback onGone);

private:
    void addStar(Vec2 place, float delay);
    void removeStar(DisplayObject& star);

    const Images& images;
    Callback onDone;
};

}  // namespace qalam
