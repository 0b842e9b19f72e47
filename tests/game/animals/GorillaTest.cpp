/*
 * Checks how high and how long a tapped gorilla hangs, measured from the view's top edge.
 */
#include "engine/display/Stage.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

using GorillaTest = WorldFixture;

TEST_F(GorillaTest, ATapSendsItUpToHangBelowTheTopOfTheViewForAWhile) {
    constexpr float belowTheTop = 130;
    constexpr float armLength = 30;
    Animal& gorilla = PutAnimal("gorilla", centreX);
    Run(1);
    const float hangingY = GetGame().context.stage.viewport.Top() + belowTheTop + armLength;
    TapOn(gorilla);
    Run(0.55F);
    EXPECT_NEAR(gorilla.Y(), hangingY, 1);
    EXPECT_EQ(gorilla.sprite->AnimationName(), Name("swing"));

    // A second tap only wakes it.
    TapOn(gorilla);
    // Still up about 4.95 seconds after the first tap and dropping by 5.45, so the second tap has
    // not prolonged the hang.
    Run(4.4F);
    EXPECT_NEAR(gorilla.Y(), hangingY, 1);
    Run(0.5F);
    EXPECT_GT(gorilla.Y(), hangingY + 20);
    EXPECT_TRUE(ComesToShow(gorilla, "walk", 1));
}

}  // namespace
}  // namespace qalam
