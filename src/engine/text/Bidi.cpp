/*
 * Decodes UTF-8 into code points, has FriBidi find their directions and visual order, and encodes
 * the resulting pieces again. MainDirection supplies the base direction that VisualRuns needs. The
 * runs are listed from left to right, but the letters inside each stay in reading order.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <span>

namespace qalam {
namespace {

constexpr std::size_t maxBytesPerLetter = 4;

std::vector<FriBidiChar> decode(std::string_view text) {
    // Each letter takes at least one byte, so the byte count is room enough before the cut to the
    // real length.
    std::vector<FriBidiChar> letters(text.size());
    letters.resize(fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(), std::ssize(text), letters.data()));
    return letters;
}

std::string encode(std::span<const FriBidiChar> letters) {
    // The extra byte is for the closing zero that FriBidi writes after the text.
    std::string text(letters.size() * maxBytesPerLetter + 1, '\0');
    text.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, letters.data(), std::ssize(letters), text.data()));
    return text;
}

}  // namespace

Direction MainDirection(std::string_view paragraph) {
    // Only letters count, not digits or spaces. A tie, or a text without letters, gives left to
    // right.
    int leftwardLead = 0;
    for (const FriBidiChar letter : decode(paragraph)) {
        const FriBidiCharType type = fribidi_get_bidi_type(letter);
        if (FRIBIDI_IS_LETTER(type)) leftwardLead += FRIBIDI_IS_RTL(type) ? 1 : -1;
    }
    return leftwardLead > 0 ? Direction::rightToLeft : Direction::leftToRight;
}

std::vector<TextRun> VisualRuns(std::string_view line, Direction paragraph) {
    const std::vector<FriBidiChar> letters = decode(line);
    std::vector<FriBidiStrIndex> visualOrder(letters.size());
    std::vector<FriBidiLevel> levels(letters.size());
    FriBidiParType base = paragraph == Direction::rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (letters.empty() || !fribidi_log2vis(letters.data(), std::ssize(letters), &base, nullptr, nullptr,
                                            visualOrder.data(), levels.data())) {
        return {};
    }

    std::vector<TextRun> runs;
    for (auto first = visualOrder.begin(); first != visualOrder.end();) {
        const FriBidiLevel level = levels[*first];
        const auto end = std::find_if(first, visualOrder.end(), [&](auto index) { return levels[index] != level; });
        // The indices of one run cover a single stretch of the line, in whatever order, so the
        // smallest is its start: 5, 4, 3 gives the three letters from index 3.
        runs.push_back({encode(std::span(letters).subspan(*std::min_element(first, end), end - first)),
                        FRIBIDI_LEVEL_IS_RTL(level) ? Direction::rightToLeft : Direction::leftToRight});
        first = end;
    }
    return runs;
}

}  // namespace qalam
