/*
 * Taps a gecko and follows the tongue flick from animation to sound and back to walking, while
 * hunger time keeps falling because nothing was caught.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

using GeckoTest = WorldFixture;

TEST_F(GeckoTest, ATapMakesItFlickItsTongueUpAtNothingWithoutFeedingIt) {
    Animal& gecko = PutAnimal("gecko", centreX);
    Run(1);
    const float hunger = gecko.persistent.hungerTime;
    TapOn(gecko);
    EXPECT_TRUE(ComesToShow(gecko, "eat", 0.1F));
    EXPECT_TRUE(RunUntil(2, [&] { return TimesPlayed("eat") == 1; }));
    EXPECT_TRUE(ComesToShow(gecko, "walk", 0.5F));
    EXPECT_LT(gecko.persistent.hungerTime, hunger);
}

}  // namespace
}  // namespace qalam
