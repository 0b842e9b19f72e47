/*
 * Breaks text into lines once, on construction, and draws them on demand. The constructor splits
 * at line feeds, and addParagraph wraps each piece and stores it as runs in visual order. Widths
 * are measured in stage units, so the breaks do not depend on the resolution given to Print, which
 * draws the stored lines onto one page with a margin.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>

namespace qalam {
namespace {

/// The typeface draws small letters on its em square; this brings them to the size that other fonts have.
constexpr float emPerFontSize = 1.3F;
constexpr float lineHeightPerFontSize = 1.35F;
constexpr float marginPerFontSize = 0.5F;

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

float shareOfSpareWidthOnTheLeft(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5F : 1;
}

std::size_t endOfWord(std::string_view text, std::size_t from) {
    // Spaces before the word are skipped and belong to the stretch: in a text of two letters, two
    // spaces and two letters, starting from 2 gives 6. When no space follows, min turns npos into
    // the length.
    return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
}

}  // namespace

TextBlock::TextBlock(Font& typeface, std::string_view text, TextStyle textStyle) : font(typeface), style(textStyle) {
    // The comparison includes the length, so an empty text still has one line and a closing line
    // feed adds an empty one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        addParagraph(text.substr(start, end - start));
        start = end + 1;
    }
    size = {style.width, static_cast<float>(lines.size()) * style.fontSize * lineHeightPerFontSize};
    for (const Line& line : lines) size.x = std::max(size.x, widthOf(line));
}

void TextBlock::addParagraph(std::string_view paragraph) {
    // Found before anything is cut off, so all lines of the paragraph share one base direction.
    const Direction direction = MainDirection(paragraph);
    const auto lineUpTo = [&](std::size_t end) { return VisualRuns(paragraph.substr(0, end), direction); };
    do {
        // The first word is taken unmeasured, so each pass moves on even when that word is wider
        // than the box.
        std::size_t end = style.width > 0 ? endOfWord(paragraph, 0) : paragraph.size();
        while (end < paragraph.size() && widthOf(lineUpTo(endOfWord(paragraph, end))) <= style.width) {
            end = endOfWord(paragraph, end);
        }
        lines.push_back(lineUpTo(end));
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', end), paragraph.size()));
    } while (!paragraph.empty());
}

float TextBlock::widthOf(const Line& line) const {
    float width = 0;
    for (const TextRun& run : line) width += font.Width(run, style.fontSize * emPerFontSize);
    return width;
}

Ink TextBlock::Print(float pixelsPerUnit) const {
    const float fontPixels = style.fontSize * pixelsPerUnit;
    const float margin = fontPixels * marginPerFontSize;
    const Vec2 box = size * pixelsPerUnit;
    Ink page = Ink::Blank(whole(box.x + 2 * margin) + 1, whole(box.y + 2 * margin) + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Ink line = printLine(lines[i], fontPixels * emPerFontSize);
        // In a box of 300 pixels, a centred line of 200 gets 100 * 0.5 = 50 on its left.
        const float left = (box.x - static_cast<float>(line.width)) * shareOfSpareWidthOnTheLeft(style.align);
        // With a font of 20 pixels the lines are 27 apart and their middles lie at 13.5, 40.5 and
        // so on.
        const float middle = (static_cast<float>(i) + 0.5F) * fontPixels * lineHeightPerFontSize;
        page.Stamp(line, whole(margin + left), whole(margin + middle) - line.height / 2);
    }
    return page;
}

Ink TextBlock::printLine(const Line& line, float pixelSize) const {
    Ink printed;
    for (const TextRun& run : line) {
        const Ink piece = font.Print(run, pixelSize);
        Ink longer = Ink::Blank(printed.width + piece.width, std::max(printed.height, piece.height));
        longer.Stamp(printed, 0, 0);
        longer.Stamp(piece, printed.width, 0);
        printed = std::move(longer);
    }
    return printed;
}

}  // namespace qalam
