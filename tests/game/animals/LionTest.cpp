/*
 * Checks how the hour of the day governs a lion's turns between hunting and resting, and the top
 * speed that goes with each.
 */
#include "game/actions/Actions.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

using LionTest = WorldFixture;

TEST_F(LionTest, ByDayItStrollsWhileItRestsAndTakesItsFullPaceToRoam) {
    HoldHour(10);
    Animal& lion = PutAnimal("lion", centreX);
    const float fullPace = lion.actions->defaultMaxSpeed;
    ASSERT_GE(fullPace, 90);
    // Its first rest ends at once.
    ASSERT_TRUE(ComesToFeel(lion, moods::hunting, 1));
    ASSERT_TRUE(ComesToFeel(lion, moods::resting, 10));
    Run(0.1F);
    EXPECT_LE(lion.actions->maxSpeed, 51);
    ASSERT_TRUE(ComesToFeel(lion, moods::hunting, 20));
    Run(0.1F);
    EXPECT_EQ(lion.actions->maxSpeed, fullPace);
}

TEST_F(LionTest, OnlyLateAtNightAndBeforeFourDoesItHuntWithoutRest) {
    // The start of the restless hours is pinned between 22.9 and 23.5, and their end at 4, which
    // already has rests.
    constexpr struct {
        Hour hour;
        bool rests;
    } hours[] = {{23.5F, false}, {2, false}, {22.9F, true}, {4, true}};
    for (const auto& [hour, rests] : hours) {
        SCOPED_TRACE(hour);
        HoldHour(hour);
        Animal& lion = PutAnimal("lion", centreX);
        ASSERT_TRUE(ComesToFeel(lion, moods::hunting, 1));
        // For the restless hours this waits out the full 10 seconds, so the speed below is that of
        // a lion that has not rested since it began to hunt.
        EXPECT_EQ(ComesToFeel(lion, moods::resting, 10), rests);
        if (!rests) {
            EXPECT_EQ(lion.actions->maxSpeed, lion.actions->defaultMaxSpeed);
        }
        lion.destroy = true;
    }
}

}  // namespace
}  // namespace qalam
