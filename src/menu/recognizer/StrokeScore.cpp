#include "menu/recognizer/StrokeScore.h"

#include "engine/core/Log.h"

namespace qalam {
namespace {

/// In letter units, the distances at which a score reaches 0.
constexpr float lineReach = 45;
constexpr float dotReach = 60;

/// In screen units. A larger blot loses score.
constexpr float largestDot = 40;

constexpr float leniency = 0.85F;
constexpr float dotThreshold = 0.6F;

/// Pairs the points in order, so the direction of drawing counts.
float meanDistance(geometry::PointSpan a, geometry::PointSpan b) {
    Require(a.size() == b.size(), "not the same numbre of points!{} vs {}", a.size(), b.size());
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += geometry::PackedDistance(a[i], b[i]);
    return sum / static_cast<float>(a.size());
}

float scoreLine(geometry::PointSpan drawn, const GlyphStroke& stroke, LetterFit& fit) {
    if (!fit.FitScale(drawn, stroke)) return 0;
    const auto count = static_cast<float>(stroke.points.size());
    return 1 - meanDistance(geometry::Resample(fit.TranslatePointsToLetter(drawn), count), stroke.points) / lineReach;
}

float scoreDot(geometry::PointSpan drawn, Vec2 dot, const LetterFit& fit) {
    const Rect box = geometry::BoundingBox(drawn);
    const float distance = geometry::PackedDistance(fit.TranslateToLetter(box.Centre()), dot);
    const float excess = std::max(0.0F, std::max(box.w, box.h) - largestDot);
    return 1 - distance / dotReach - excess / largestDot;
}

}  // namespace

float ScoreStroke(geometry::PointSpan drawn, const GlyphStroke& stroke, LetterFit& fit) {
    return stroke.IsDot() ? scoreDot(drawn, stroke.points.front(), fit) : scoreLine(drawn, stroke, fit);
}

float AcceptanceThreshold(const GlyphStroke& stroke) {
    return stroke.IsDot() ? dotThreshold : leniency * stroke.score;
}

}  // namespace qalam
