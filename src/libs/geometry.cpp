/*
 * Computes distances, angles and rotations of points, and measures, transforms and resamples whole
 * paths. The transforms return new points and leave their input alone, whereas `AppendToTable`
 * extends its first argument. `Resample` takes its points from `SamplePath`, which drives one
 * `PathWalker` from the start of the path to its end. Nothing is kept between calls.
 */
#include "libs/geometry.h"

#include <algorithm>
#include <numeric>

namespace qalam::geometry {
namespace {

template <class Function>
Points mapped(PointSpan points, Function function) {
    Points result(points.size());
    std::ranges::transform(points, result.begin(), function);
    return result;
}

/// Walks forwards along a path that has at least one point.
class PathWalker {
public:
    // `front` needs a point, which `SamplePath` checks first. As the segment length starts at 0,
    // the first `WalkTo` goes on to a real segment even for distance 0, so the first sample has a
    // direction.
    explicit PathWalker(PointSpan path) : points(path), segment{.point = path.front()} {}

    // Distances must not decrease from call to call, as the walker never goes back. On (0, 0), (3,
    // 0), (3, 4), a distance of 5 enters the second segment at 3 and goes 2 along it, to (3, 2).
    PathSample WalkTo(float distance) {
        while (next < points.size() && (segmentLength == 0 || segment.distance + segmentLength < distance)) {
            enterNextSegment();
        }
        const float along = std::min(distance - segment.distance, segmentLength);
        return {segment.point + segment.direction * along, segment.distance + along, segment.direction};
    }

private:
    void enterNextSegment() {
        const Vec2 from = points[next - 1];
        const Vec2 step = points[next++] - from;
        // A repeated point has no direction, so the previous segment stays in force.
        if (step == Vec2{}) return;
        segment = {from, segment.distance + segmentLength, Normalize(step)};
        segmentLength = step.Length();
    }

    PointSpan points;
    std::size_t next = 1;
    PathSample segment;
    float segmentLength = 0;
};

}  // namespace

float PolarProjectionX(float x, float distance, float angle) {
    return x + distance * std::cos(angle);
}

float PolarProjectionY(float y, float distance, float angle) {
    return y + distance * std::sin(angle);
}

float Distance(float x1, float y1, float x2, float y2) {
    return PackedDistance({x1, y1}, {x2, y2});
}

float PackedDistance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

Vec2 MidPoint(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}

Vec2 RotateAround(float x, float y, float centreX, float centreY, float angle) {
    return RotatePackedAround({x, y}, {centreX, centreY}, angle);
}

Vec2 RotatePackedAround(Vec2 point, Vec2 centre, float angle) {
    return (point - centre).Rotated(angle) + centre;
}

float AngleBetweenPoints(float x1, float y1, float x2, float y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

// The linear term sets the direction at the start and the squared term bends it to the end: from
// (0, 0) towards (10, 0) to (10, 10), a `t` of 0.5 gives (5, 2.5).
Vec2 Interpolate(Vec2 start, Vec2 end, Vec2 towards, float t) {
    return start + (towards - start) * t + (end - towards) * (t * t);
}

float Magnitude(Vec2 vector) {
    return vector.Length();
}

float DotProduct(Vec2 a, Vec2 b) {
    return Dot(a, b);
}

Vec2 Normalize(Vec2 vector) {
    const float length = vector.Length();
    return length > 0 ? vector / length : vector;
}

float PathLength(PointSpan points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += PackedDistance(points[i - 1], points[i]);
    return length;
}

Vec2 Centroid(PointSpan points) {
    if (points.empty()) return {};
    return std::accumulate(points.begin(), points.end(), Vec2{}) / static_cast<float>(points.size());
}

Rect BoundingBox(PointSpan points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

float IndicativeAngle(PointSpan points) {
    return points.empty() ? 0 : (Centroid(points) - points.front()).Angle();
}

Points RotateBy(PointSpan points, float angle) {
    const Vec2 centre = Centroid(points);
    return mapped(points, [=](Vec2 point) { return RotatePackedAround(point, centre, angle); });
}

Points Translate(PointSpan points, Vec2 offset) {
    return mapped(points, [=](Vec2 point) { return point + offset; });
}

Points TranslateTo(PointSpan points, Vec2 target) {
    return Translate(points, target - Centroid(points));
}

Points Scale(PointSpan points, float factor) {
    return mapped(points, [=](Vec2 point) { return point * factor; });
}

// The factors apply about the origin, so a box that lies away from it moves as well. A 20 x 10 box
// stretched to 100 gets factors of 5 and 10.
Points ScaleTo(PointSpan points, float size) {
    const Rect box = BoundingBox(points);
    const Vec2 factors{box.w > 0 ? size / box.w : 1, box.h > 0 ? size / box.h : 1};
    return mapped(points, [=](Vec2 point) { return point * factors; });
}

void AppendToTable(Points& destination, PointSpan source) {
    destination.insert(destination.end(), source.begin(), source.end());
}

// Strokes are joined as they come, so the gap between two of them counts as a segment in
// `PathLength` and `SamplePath`.
Points MakeUniStroke(std::span<const Points> strokes) {
    Points all;
    for (const Points& stroke : strokes) AppendToTable(all, stroke);
    return all;
}

std::vector<PathSample> SamplePath(PointSpan points, float count) {
    if (points.empty()) return {};
    PathWalker walker(points);
    std::vector<PathSample> samples{walker.WalkTo(0)};
    if (!std::isfinite(count) || count <= 1) return samples;

    const float interval = PathLength(points) / (count - 1);
    // For a path of length 10 and a count of 3.5, the interval is 4 and the total is 4: places at
    // 0, 4, 8 and, stopped at the end, 10.
    const auto total = static_cast<std::size_t>(std::ceil(count));
    while (samples.size() < total) samples.push_back(walker.WalkTo(interval * static_cast<float>(samples.size())));
    // Rounding could leave the last place just short of the end.
    samples.back().point = points.back();
    return samples;
}

Points Resample(PointSpan points, float count) {
    Points result;
    for (const PathSample& sample : SamplePath(points, count)) result.push_back(sample.point);
    return result;
}

}  // namespace qalam::geometry
