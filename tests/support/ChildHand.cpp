#include "support/ChildHand.h"

#include "menu/DrawingArea.h"
#include "menu/recognizer/LetterFit.h"

namespace qalam {
namespace {

/// In letter units: how far a finger travels between two touch events, at its slowest and fastest.
constexpr int slowestStep = 1;
constexpr int fastestStep = 7;

/// A slip of about the given size: from half of it to half as much again.
float about(float size, Random& random) {
    return random.Real(size / 2, size * 3 / 2);
}

/// A sway to either side of the line as the finger travels along it: a wave of a child's unsteady hand.
class Sway {
public:
    Sway(float reach, Random& random)
        : reach(about(reach, random)),
          wavelength(random.Real(shortestWave, longestWave)),
          phase(random.Real(0, 2 * pi)) {}

    /// How far to the left of the line the finger is, at a distance along it.
    float At(float distance) const { return reach * std::sin(2 * pi * distance / wavelength + phase); }

private:
    static constexpr float shortestWave = 80;
    static constexpr float longestWave = 200;

    float reach;
    float wavelength;
    float phase;
};

/// How one child's letter differs from the dashes, drawn once for the whole letter.
struct LetterSlips {
    LetterSlips(const HandStyle& style, Random& random)
        : turn(Radians(random.Real(-style.tilt, style.tilt))),
          size(1 + random.Real(-style.resize, style.resize)),
          width(1 + random.Real(-style.stretch, style.stretch)),
          offset(Vec2::FromAngle(random.Real(0, 2 * pi)) * random.Real(0, style.shift)) {}

    /// Moves a point of the letter as the hand does, about the letter's centre.
    Vec2 Apply(Vec2 point, Vec2 centre) const {
        const Vec2 scaled = (point - centre) * Vec2{size * width, size};
        return centre + scaled.Rotated(turn) + offset;
    }

    float turn;
    float size;
    float width;
    Vec2 offset;
};

/// The stroke's path one letter unit a step, begun late or early and ended early or late.
std::vector<geometry::PathSample> travel(const geometry::Points& points, const HandStyle& style, Random& random) {
    const float length = geometry::PathLength(points);
    const float start = length * (about(style.lateStart, random) - random.Real(0, style.overshoot));
    const float end = length * (1 - about(style.earlyEnd, random) + random.Real(0, style.overshoot));
    const auto along = geometry::SamplePath(points, std::ceil(length) + 1);
    std::vector<geometry::PathSample> path;
    for (float distance = start; distance <= end; ++distance) {
        const geometry::PathSample& nearest = distance < 0        ? along.front()
                                              : distance > length ? along.back()
                                                                  : along[static_cast<std::size_t>(distance)];
        const float beyond = distance - nearest.distance;
        path.push_back({nearest.point + nearest.direction * beyond, distance, nearest.direction});
    }
    return path;
}

/// A finger cannot turn on the spot: each place is pulled towards the mean of the path around it.
std::vector<geometry::PathSample> roundCorners(std::vector<geometry::PathSample> path, float cut) {
    const auto window = static_cast<std::ptrdiff_t>(cut);
    if (window < 1) return path;
    const std::vector<geometry::PathSample> sharp = path;
    const auto last = static_cast<std::ptrdiff_t>(sharp.size()) - 1;
    for (std::ptrdiff_t i = 0; i <= last; ++i) {
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - window);
        const std::ptrdiff_t to = std::min(last, i + window);
        Vec2 sum;
        for (std::ptrdiff_t j = from; j <= to; ++j) sum += sharp[j].point;
        path[i].point = sum / static_cast<float>(to - from + 1);
    }
    return path;
}

/// The touch points of one line, in letter units where the dashes are.
geometry::Points traceLine(const geometry::Points& points, const HandStyle& style, Random& random) {
    const Sway sway(style.sway, random);
    const auto path = roundCorners(travel(points, style, random), about(style.cornerCut, random));
    geometry::Points touches;
    const auto touch = [&](const geometry::PathSample& place) {
        const Vec2 shake{random.Real(-style.tremor, style.tremor), random.Real(-style.tremor, style.tremor)};
        const Vec2 left{place.direction.y, -place.direction.x};
        touches.push_back(place.point + left * sway.At(place.distance) + shake);
    };
    for (std::size_t i = 0; i < path.size(); i += random.Int(slowestStep, fastestStep)) touch(path[i]);
    touch(path.back());
    return touches;
}

/// A tap, or a small ring, near the dot.
geometry::Points traceDot(Vec2 dot, const HandStyle& style, Random& random) {
    const Vec2 centre = dot + Vec2::FromAngle(random.Real(0, 2 * pi)) * random.Real(0, style.dotMiss);
    const float radius = random.Real(style.dotRing / 2, style.dotRing);
    if (radius < 1) return {centre, centre + Vec2{random.Real(-1, 1), random.Real(-1, 1)}};
    const float start = random.Real(0, 2 * pi);
    geometry::Points ring;
    constexpr float step = 0.5F;
    for (float angle = 0; angle <= 2 * pi + step; angle += step) {
        ring.push_back(centre + Vec2::FromAngle(start - angle) * radius);
    }
    return ring;
}

}  // namespace

HandStyle HandStyle::Typical() {
    return {.sway = 10,
            .tremor = 1,
            .tilt = 6,
            .resize = 0.2F,
            .stretch = 0.15F,
            .shift = 12,
            .lateStart = 0.03F,
            .earlyEnd = 0.03F,
            .cornerCut = 8,
            .dotMiss = 12};
}

HandStyle HandStyle::Larger(float factor) const {
    HandStyle larger = *this;
    for (float* slip :
         {&larger.sway, &larger.tremor, &larger.shift, &larger.cornerCut, &larger.dotMiss, &larger.dotRing}) {
        *slip *= factor;
    }
    return larger;
}

Handwriting ChildHandwriting(const Glyph& glyph, const Viewport& viewport, Random& random, const HandStyle& style) {
    LetterFit shown(DrawingArea(viewport));
    shown.SetLetterScale(glyph);
    const LetterSlips slips(style, random);
    const Vec2 centre = glyph.Box().Centre();
    Handwriting strokes;
    for (const GlyphStroke& stroke : glyph.strokes) {
        if (stroke.fill) continue;
        geometry::Points points =
            stroke.IsDot() ? traceDot(stroke.points.front(), style, random) : traceLine(stroke.points, style, random);
        for (Vec2& point : points) point = shown.TranslateToScreen(slips.Apply(point, centre));
        strokes.push_back(points);
    }
    return strokes;
}

}  // namespace qalam
