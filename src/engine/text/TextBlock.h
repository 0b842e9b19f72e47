#pragma once

#include "engine/core/Vec2.h"
#include "engine/text/Font.h"

namespace qalam {

enum class Align { left, centre, right };

/// How text is set, in units of the stage.
struct TextStyle {
    float fontSize = 24;
    /// The width of the box in which the lines wrap; with 0 they break only at line feeds.
    float width = 0;
    Align align = Align::centre;
};

/// Text broken into lines, which can be printed at any resolution.
class TextBlock {
public:
    /// The font must outlive the block.
    TextBlock(Font& typeface, std::string_view text, TextStyle textStyle);

    /// A word that is wider than the box widens it.
    Vec2 Size() const { return size; }

    /// The block in the middle of a picture that leaves room for marks above and below the lines.
    Ink Print(float pixelsPerUnit) const;

private:
    using Line = std::vector<TextRun>;

    void addParagraph(std::string_view paragraph);
    float widthOf(const Line& line) const;
    Ink printLine(const Line& line, float pixelSize) const;

    Font& font;
    TextStyle style;
    std::vector<Line> lines;
    Vec2 size;
};

}  // namespace qalam
