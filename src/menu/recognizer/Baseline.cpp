/*
 * Draws the line under a letter as three bars: one beneath the letter, and a darker one on each
 * side where it joins a neighbour. Writing runs from right to left, so the first point of the
 * first stroke is the right join, and the stroke end furthest left is the left one. Place can be
 * called again for another letter, as it sets the bars anew.
 */
#include "menu/recognizer/Baseline.h"

namespace qalam {
namespace {

constexpr float barHeight = 10;
constexpr float joinOverhang = 10;
constexpr Color joinColor{0, 0, 0, 150};
constexpr Color aloneColor{0, 0, 0, 90};
constexpr Color joinedColor{0, 0, 0, 25};

Vec2 leftJoinOf(const Glyph& glyph) {
    const auto endX = [](const GlyphStroke& stroke) { return stroke.points.back().x; };
    return std::ranges::min_element(glyph.strokes, {}, endX)->points.back();
}

void stretch(Rectangle& bar, float left, float right, Color color) {
    bar.size = {right - left, barHeight};
    bar.SetX((left + right) / 2);
    bar.cornerRadius = std::min(barHeight, bar.size.x) / 2;
    bar.fill = color;
}

}  // namespace

void Baseline::Place(const Glyph& glyph, const LetterFit& fit) {
    const Rect& area = fit.Area();
    const Vec2 rightJoin = glyph.strokes.front().points.front();
    const float right = glyph.JoinsRight() ? fit.TranslateToScreen(rightJoin).x : area.Right();
    const float left = glyph.JoinsLeft() ? fit.TranslateToScreen(leftJoinOf(glyph)).x : area.x;

    // Letter units count y from the baseline, so the letter's origin gives its height on the
    // screen.
    SetY(fit.TranslateToScreen({}).y);
    stretch(centerLine, left, right, glyph.JoinsRight() || glyph.JoinsLeft() ? joinedColor : aloneColor);
    // On a side without a join the bar gets equal ends, and so no width.
    stretch(centerLineStart, right, glyph.JoinsRight() ? area.Right() + joinOverhang : right, joinColor);
    stretch(centerLineEnd, glyph.JoinsLeft() ? area.x - joinOverhang : left, left, joinColor);
}

}  // namespace qalam
