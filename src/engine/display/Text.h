#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "engine/text/TextBlock.h"

namespace qalam {

/// Arabic or Latin text, centred on its position, in the colour of its `fill`.
class Text final : public DisplayObject {
public:
    /// The font must outlive the text.
    Text(Font& font, std::string_view text, TextStyle style, Color color = colors::black);

    Rect LocalBounds() const override { return Rect::Around({}, block.Size()); }

private:
    void Draw(Canvas& canvas, const Affine& toContent, float opacity) const override;

    TextBlock block;
    /// Printed for the screen's resolution, and again whenever that changes.
    mutable std::optional<Texture> print;
    mutable float printedPixelsPerUnit = 0;
};

}  // namespace qalam
