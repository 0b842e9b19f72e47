/*
 * Checks the functions on point paths with small shapes whose results can be worked out by hand,
 * and then tries resampling on random paths. Computed coordinates are mostly compared with a
 * tolerance.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "libs/geometry.h"

namespace qalam::geometry {
namespace {

using testing::Pointwise;

// Pointwise hands over each pair of actual and expected points as a tuple, and also fails if the
// lists differ in length.
MATCHER(IsNear, "") {
    return PackedDistance(std::get<0>(arg), std::get<1>(arg)) < 1e-4F;
}

TEST(Geometry, MeasuresAPath) {
    const Points path{{0, 0}, {3, 4}, {3, 0}};
    // The two legs measure 5 and 4.
    EXPECT_EQ(PathLength(path), 9);
    EXPECT_EQ(BoundingBox(path), (Rect{0, 0, 3, 4}));
    EXPECT_EQ(BoundingBox(Points{{2, 5}}), (Rect{2, 5, 0, 0}));
    EXPECT_FLOAT_EQ(IndicativeAngle(Points{{0, 0}, {0, 2}}), pi / 2);
}

TEST(Geometry, MovesTurnsAndStretchesPoints) {
    const Points line{{0, 0}, {2, 0}};
    // The turn is about the middle, (1, 0), not about the origin.
    EXPECT_THAT(RotateBy(line, pi / 2), Pointwise(IsNear(), Points{{1, -1}, {1, 1}}));
    EXPECT_THAT(TranslateTo(line, {5, 5}), Pointwise(IsNear(), Points{{4, 5}, {6, 5}}));
    // The line has no height, so scaling must not divide by it.
    EXPECT_THAT(ScaleTo(line, 10), Pointwise(IsNear(), Points{{0, 0}, {10, 0}}));
    EXPECT_EQ(Interpolate({0, 0}, {2, 0}, {0, 2}, 0.5F), (Vec2{0.5F, 0.5F}));
    EXPECT_EQ(Normalize({}), Vec2{});
}

TEST(Geometry, ResamplesEvenly) {
    // Length 10, with doubled points. Six points lie 10 / 5 = 2 apart; a count of 3.5 gives 10 /
    // 2.5 = 4, and the end is added.
    const Points corner{{0, 0}, {0, 0}, {6, 0}, {6, 0}, {6, 4}};
    const struct {
        Points path;
        float count;
        Points expected;
    } cases[] = {
        {corner, 6, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 2}, {6, 4}}},
        {corner, 3.5F, {{0, 0}, {4, 0}, {6, 2}, {6, 4}}},
        {corner, 1, {{0, 0}}},
        {corner, 0, {{0, 0}}},
        {{{3, 3}, {3, 3}}, 3, {{3, 3}, {3, 3}, {3, 3}}},
        {{{3, 3}}, 2, {{3, 3}, {3, 3}}},
        {{}, 2, {}},
    };
    for (const auto& [path, count, expected] : cases) {
        EXPECT_THAT(Resample(path, count), Pointwise(IsNear(), expected)) << "count " << count;
    }
}

TEST(Geometry, AWholeCountGivesExactlyThatManyPoints) {
    Random random(1);
    // Tries many spacings, since rounding could drop or double the last point.
    for (int count = 2; count < 300; ++count) {
        Points path(random.Int(2, 40));
        for (Vec2& point : path) point = {random.Real(0, 500), random.Real(0, 500)};
        const Points resampled = Resample(path, static_cast<float>(count));
        ASSERT_EQ(std::ssize(resampled), count);
        EXPECT_EQ(resampled.back(), path.back());
    }
}

}  // namespace
}  // namespace qalam::geometry
