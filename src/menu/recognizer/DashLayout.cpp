/*
 * Cuts a stroke at its sharp turns and spreads dashes evenly over each piece, so that a corner
 * gets a dash of its own. The pieces are sampled one by one, and their distances are then joined
 * into one count from the start of the stroke.
 */
#include "menu/recognizer/DashLayout.h"

namespace qalam {
namespace {

using geometry::PointSpan;

constexpr float sharpTurn = 0.6F;

/// Zero where a point repeats.
float turnAngle(Vec2 before, Vec2 point, Vec2 after) {
    if (point == before || point == after) return 0;
    const float cosine = Dot(geometry::Normalize(point - before), geometry::Normalize(after - point));
    // Rounding can push the cosine just past 1, where acos gives NaN; the comparison in
    // cutAtSharpTurns would take that for a sharp turn.
    return std::acos(std::clamp(cosine, -1.0F, 1.0F));
}

/// Neighbouring pieces share the point between them. No cut leaves a piece of a single segment behind it.
std::vector<PointSpan> cutAtSharpTurns(PointSpan stroke) {
    std::vector<PointSpan> pieces;
    std::size_t start = 0;
    for (std::size_t i = 1; i + 2 < stroke.size(); ++i) {
        if (turnAngle(stroke[i - 1], stroke[i], stroke[i + 1]) <= sharpTurn) continue;
        pieces.push_back(stroke.subspan(start, i - start + 1));
        // Together with the loop's own step this skips the next point, so two cuts are at least
        // two segments apart.
        start = i++;
    }
    pieces.push_back(stroke.subspan(start));
    return pieces;
}

float dashCount(float length, int helpLevel) {
    constexpr float shortPiece = 30;
    constexpr float baseSpacing = 20;
    constexpr float spacingPerLevel = 8;

    if (length < shortPiece) return 2;
    // A length of 200 gets 10 dashes at help level 0 and 6 at level 2.
    return std::max(3.0F, std::round(length / (baseSpacing + spacingPerLevel * static_cast<float>(helpLevel))));
}

}  // namespace

std::vector<geometry::PathSample> LayOutDashes(PointSpan stroke, int helpLevel) {
    if (stroke.size() == 1) return {{.point = stroke.front()}};
    std::vector<geometry::PathSample> dashes;
    float travelled = 0;
    for (const PointSpan piece : cutAtSharpTurns(stroke)) {
        // The last dash lies on the corner where the next piece begins. Dropping it avoids a
        // double, and the corner takes the direction of the new piece.
        if (!dashes.empty()) dashes.pop_back();
        const float length = geometry::PathLength(piece);
        for (geometry::PathSample dash : geometry::SamplePath(piece, dashCount(length, helpLevel))) {
            dash.distance += travelled;
            dashes.push_back(dash);
        }
        travelled += length;
    }
    return dashes;
}

}  // namespace qalam
