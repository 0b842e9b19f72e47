/*
 * Follows a frog through its encounters with bugs, rain, the river, haystacks, drums and hippos,
 * including what happens when a partner vanishes or the world is saved halfway. The helpers
 * meetHippo, hide and climbDrum each bring the frog to the start of one such scene, and the test
 * then measures time from there. The accessors look entities up by type on each call, so they
 * still work after SaveAndLoad, where an old reference should not be used.
 */
#include "game/LevelPlan.h"
#include "game/entities/animals/Hippo.h"
#include "game/entities/objects/Haystack.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class FrogTest : public WorldFixture {
protected:
    Animal& frog() { return FindAnimal("frog"); }
    // The entity must exist before the call, since the result of Find is dereferenced at once; a
    // wrong type makes the cast throw.
    Hippo& hippo() { return dynamic_cast<Hippo&>(*Find("hippo")); }
    Haystack& haystack() { return dynamic_cast<Haystack&>(*Find("haystack")); }
    bool isRiding() { return (frog().Position() - hippo().Back()).Length() < 3; }
    bool isBackOnTheGround() {
        // Ground() is null in mid-air, hence the first check. Standing on something outside the
        // ground class does not count as being back.
        return RunUntil(3, [&] { return frog().Ground() && frog().Ground()->Is(classes::ground); });
    }

    // Returns as soon as the hippo has taken note of its frog, which is before the frog has landed
    // on its back. It must return void, because ASSERT_TRUE leaves the function without a value.
    void meetHippo() {
        PutAnimal("frog", 900);
        PutAnimal("hippo", 1200, -1);
        ASSERT_TRUE(RunUntil(6, [&] { return static_cast<bool>(hippo().frog); }));
    }

    void hide() {
        PutAnimal("frog", 900);
        Put("haystack", 1050);
        ASSERT_TRUE(RunUntil(20, [&] { return frog().mood == moods::hide; }));
    }

    void climbDrum() {
        PutAnimal("frog", 900);
        Put("drum", 1050);
        ASSERT_TRUE(RunUntil(15, [&] { return Find("drum")->sprite->AnimationName() == "play"; }));
    }
};

TEST_F(FrogTest, ItCatchesABugButATapOnlyFlicksItsTongue) {
    PutAnimal("frog", 900).persistent.hungerTime = 100;
    Run(0.5F);
    frog().Clicked();
    EXPECT_TRUE(RunUntil(1, [&] { return TimesPlayed("eat") == 1; }));
    EXPECT_LT(frog().persistent.hungerTime, 100);

    for (const float x : {950.0F, 1100.0F, 1250.0F}) PutAt("butterfly", {x, 400}, -1);
    EXPECT_TRUE(RunUntil(30, [&] { return frog().persistent.hungerTime > 100; }));
    // Two of three left means that one catch ended the wait and no second bug was taken.
    EXPECT_EQ(Count("butterfly"), 2);
}

TEST_F(FrogTest, RainKeepsItUpAndHopping) {
    PutAnimal("frog", 700);
    HoldHour(23);
    ASSERT_TRUE(RunUntil(3, [&] { return frog().isSleeping; }));
    const int hops = TimesPlayed("boing");
    GetGame().SetWeather(weathers::rain);
    Run(8);
    EXPECT_GE(TimesPlayed("boing") - hops, 6);
}

TEST_F(FrogTest, ItLeapsIntoTheRiverByDayAndTurnsFromItInTheEvening) {
    OpenAllLevels();
    PutAnimal("frog", plan::riverX - 100);
    ASSERT_TRUE(RunUntil(30, [&] { return frog().speed.x > 200; }));
    ASSERT_TRUE(RunUntil(3, [&] { return frog().Ground(); }));
    EXPECT_TRUE(frog().Ground()->Is(classes::river) || frog().Ground()->Is(classes::shore)) << frog().X();
    // The first frog has to go, because frog() searches by type and the second half needs it to
    // find the new one.
    frog().destroy = true;

    HoldHour(20);
    PutAnimal("frog", plan::riverX - 100);
    EXPECT_TRUE(RunUntil(30, [&] { return frog().lookDirection == -1; }));
    EXPECT_LT(frog().X(), plan::riverX + 256);
}

TEST_F(FrogTest, ItHidesInAHaystackAcrossASaveAndComesOutAgain) {
    hide();
    Run(2);
    SaveAndLoad();
    Run(3.5F);
    EXPECT_EQ(frog().mood, moods::hide);
    EXPECT_TRUE(haystack().frog.Is(frog()));
    EXPECT_NEAR(frog().Y(), haystack().Y(), 1);

    // Still hidden after 2 + 3.5 seconds and out after 6.5, so the hiding time carries on across
    // the save instead of starting again.
    Run(1);
    EXPECT_FALSE(haystack().frog);
    EXPECT_FALSE(RunUntil(4, [&] { return frog().mood == moods::hide; }));
    EXPECT_NE(frog().sprite->AnimationName(), Name("hide"));
}

TEST_F(FrogTest, ItDrumsForSevenSecondsAndHopsOff) {
    climbDrum();
    SaveAndLoad();
    const int beats = TimesPlayed("drum");
    Run(6);
    EXPECT_GT(TimesPlayed("drum"), beats + 20);
    // Y grows downwards, so the drum's top is its centre minus half its height: a centre at 800
    // and a height of 80 give 760.
    EXPECT_NEAR(frog().Y(), Find("drum")->Y() - Find("drum")->data.height / 2, 2);
    Run(1.5F);
    EXPECT_EQ(Find("drum")->sprite->AnimationName(), Name("idle"));
    EXPECT_TRUE(isBackOnTheGround());
}

TEST_F(FrogTest, ThreeDrummersLeaveChannelsForEverybodyElse) {
    for (const float x : {600.0F, 900.0F, 1200.0F}) {
        PutAnimal("frog", x);
        Put("drum", x + 130);
    }
    const auto isBeaten = [](const auto& entity) {
        return entity->type == "drum" && entity->sprite->AnimationName() == "play";
    };
    ASSERT_TRUE(RunUntil(15, [&] { return std::ranges::count_if(GetGame().GetEntities(), isBeaten) == 3; }));
    Run(1);
    for (int bells = 1; bells <= 5; ++bells) {
        frog().PlaySound("bell");
        EXPECT_EQ(TimesPlayed("bell"), bells);
    }
}

TEST_F(FrogTest, ADrumFallsStillWhenItsDrummerGoes) {
    climbDrum();
    frog().destroy = true;
    Run(1);
    EXPECT_EQ(Find("drum")->sprite->AnimationName(), Name("idle"));
}

TEST_F(FrogTest, ItRidesAHippoAloneAcrossASaveAndHopsOff) {
    meetHippo();
    Run(1.5F);
    SaveAndLoad();
    Animal& second = PutAnimal("frog", hippo().X() - 200);
    // Checks before each single step, so even one update off the hippo's back fails. The lookup
    // must find the rider here although a second frog exists.
    for (int update = 0; update < 4 * updatesPerSecond; ++update, Step()) ASSERT_TRUE(isRiding());
    EXPECT_EQ(frog().lookDirection, hippo().lookDirection);
    EXPECT_GT(second.Y(), hippo().Y() - 20);
    second.destroy = true;

    EXPECT_TRUE(isBackOnTheGround());
    EXPECT_FALSE(hippo().frog);
}

TEST_F(FrogTest, ItFallsWhenItsHippoGoesInMidLeap) {
    meetHippo();
    Run(0.5F);
    hippo().destroy = true;
    EXPECT_TRUE(isBackOnTheGround());
}

TEST_F(FrogTest, ItFallsAndShowsItselfWhenItsHaystackGoes) {
    hide();
    Run(1);
    haystack().destroy = true;
    Run(1.5F);
    EXPECT_TRUE(isBackOnTheGround());
    EXPECT_NE(frog().sprite->AnimationName(), Name("hide"));
}

}  // namespace
}  // namespace qalam
