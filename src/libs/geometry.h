#pragma once

#include <span>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

/// Plain functions on points and paths. Angles are in radians, and turn clockwise on the stage.
namespace qalam::geometry {

/// A path's points in drawing order.
using Points = std::vector<Vec2>;
using PointSpan = std::span<const Vec2>;

float PolarProjectionX(float x, float distance, float angle);
float PolarProjectionY(float y, float distance, float angle);
float Distance(float x1, float y1, float x2, float y2);
float PackedDistance(Vec2 a, Vec2 b);
Vec2 MidPoint(Vec2 a, Vec2 b);
Vec2 RotateAround(float x, float y, float centreX, float centreY, float angle);
Vec2 RotatePackedAround(Vec2 point, Vec2 centre, float angle);

/// The direction from the first point to the second.
float AngleBetweenPoints(float x1, float y1, float x2, float y2);

/// A quadratic curve that leaves `start` towards `towards`, and reaches `end` at `t` = 1.
Vec2 Interpolate(Vec2 start, Vec2 end, Vec2 towards, float t);

float Magnitude(Vec2 vector);
float DotProduct(Vec2 a, Vec2 b);

/// The zero vector stays as it is.
Vec2 Normalize(Vec2 vector);

float PathLength(PointSpan points);

/// The origin for no points.
Vec2 Centroid(PointSpan points);

/// An empty box at the origin for no points.
Rect BoundingBox(PointSpan points);

/// The direction from the first point to the centroid.
float IndicativeAngle(PointSpan points);

/// Turns the points about their centroid.
Points RotateBy(PointSpan points, float angle);
Points Translate(PointSpan points, Vec2 offset);

/// Moves the points so that their centroid lies on `target`.
Points TranslateTo(PointSpan points, Vec2 target);
Points Scale(PointSpan points, float factor);

/// Stretches the points until their box is a square of `size`. An axis with no extent is left alone.
Points ScaleTo(PointSpan points, float size);

void AppendToTable(Points& destination, PointSpan source);
Points MakeUniStroke(std::span<const Points> strokes);

/// A place on a path.
struct PathSample {
    Vec2 point;
    /// Along the path, from its first point.
    float distance = 0;
    /// The unit direction of the segment that the place lies on; zero on a path of no length.
    Vec2 direction;
};

/// `count` places, the path's length / (`count` - 1) apart, from its first point to its last. A fractional count is
/// rounded up, which makes the last step a short one; a count of 1 or less gives the first point alone.
std::vector<PathSample> SamplePath(PointSpan points, float count);

/// The points of `SamplePath`.
Points Resample(PointSpan points, float count);

}  // namespace qalam::geometry
