/*
 * Plays scenes with a hippo in simulated seconds: it is put down, time is run, and its mood,
 * place, particles and sounds are then read. The waits within a test add up, so changing one
 * shifts each check after it.
 */
#include "game/LevelPlan.h"
#include "game/Particles.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

using HippoTest = WorldFixture;

TEST_F(HippoTest, ItBathesInTheRiverWithSplashesAndWalksOn) {
    OpenAllLevels();
    LookAt(plan::riverX + 200);
    Animal& hippo = PutAnimal("hippo", plan::riverX - 100);
    ASSERT_TRUE(ComesToFeel(hippo, moods::happy, 10));
    Run(4.5F);
    EXPECT_EQ(hippo.mood, moods::happy);
    EXPECT_NEAR(hippo.speed.x, 0, 1);
    EXPECT_GE(GetGame().GetParticles().Count(), 8 * 7);
    EXPECT_EQ(TimesPlayed("splashing"), 1);

    const float bath = hippo.X();
    Run(4);
    EXPECT_EQ(hippo.mood, moods::normal);
    EXPECT_GT(hippo.X(), bath + 100);
}

TEST_F(HippoTest, ATapGivesADryBathThatOutlastsASave) {
    Animal& tapped = PutAnimal("hippo", 900);
    Run(0.5F);
    TapOn(tapped);
    Run(2);
    EXPECT_EQ(GetGame().GetParticles().Count(), 0);
    SaveAndLoad();
    // The tap is 4.5 seconds old at the next check, 2 from before the save and 2.5 from after it,
    // and 5.5 at the one that follows; the bath has to end in between.
    Run(2.5F);
    EXPECT_EQ(Find("hippo")->mood, moods::happy);
    Run(1);
    EXPECT_EQ(Find("hippo")->mood, moods::normal);
    EXPECT_EQ(TimesPlayed("splashing"), 0);
}

TEST_F(HippoTest, ItLeavesItsFoodUntilTheRainEndsAndThenGulpsItFromAfar) {
    GetGame().SetWeather(weathers::rain);
    Animal& hippo = PutAnimal("hippo", 900);
    Put("carrot", 1010);
    Run(3);
    EXPECT_EQ(hippo.sprite->AnimationName(), Name("rain reaction"));
    EXPECT_EQ(Count("carrot"), 1);

    GetGame().SetWeather(weathers::clear);
    ASSERT_TRUE(RunUntil(1, [&] { return Count("carrot") == 0; }));
    Run(1);
    EXPECT_EQ(hippo.sprite->AnimationName(), Name("eat"));
    // The carrot lay 110 ahead, so staying within 10 of 900 shows that it was eaten without a walk
    // towards it.
    EXPECT_NEAR(hippo.X(), 900, 10);
    Run(2);
    EXPECT_GT(hippo.X(), 950);
}

}  // namespace
}  // namespace qalam
