/*
 * Drops three kinds of entity at places outside the playable part of the first level and checks
 * that each is back inside after three seconds.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

using StraysTest = WorldFixture;

TEST_F(StraysTest, WhatIsInTheGroundOrBeyondAWallComesBack) {
    constexpr Vec2 betweenTwoTiles{1408, 745};
    for (const Name type : {Name("pearl"), Name("appletree"), Name("zebra")}) {
        for (const Vec2 place : {betweenTwoTiles, Vec2{900, 1500}, Vec2{900, -200}, Vec2{-80, 600}, Vec2{4300, 600}}) {
            Entity& stray = PutAt(type, place);
            Run(3);
            EXPECT_TRUE((Rect{200, 500, levelWidth - 200, groundY - 500}.Contains(stray.Position())))
                << type.Text() << " from " << place.x << ", " << place.y;
            // Removed before the next one is put, so that strays do not meet.
            stray.destroy = true;
        }
    }
}

}  // namespace
}  // namespace qalam
