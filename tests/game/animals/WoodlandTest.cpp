/*
 * Puts animals next to things they react to and waits for the animation, speed or height that
 * shows the reaction. RunUntil and ComesToShow stop as soon as their condition holds, so a later
 * step begins at that moment and not after the full time allowed. One test builds its own World
 * for each seed instead of using the fixture's.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class WoodlandTest : public WorldFixture {
protected:
    // Measures the lowest point, not the centre: Y grows downwards, and Y plus the radius is where
    // the feet are, so a height of 100 asks for feet above groundY - 100.
    bool rises(const Entity& entity, float height, float within) {
        return RunUntil(within, [&] { return entity.Y() + entity.Radius() < groundY - height; });
    }
};

TEST_F(WoodlandTest, AFrightenedFoxTurnsAwayCowersAndThenRuns) {
    Animal& fox = PutAnimal("fox", 900);
    Run(0.5F);
    // The pillow stands on the right, so flight from it shows as a negative speed.x.
    fox.Frighten(&Put("pillow", 1300));
    Run(1.5F);
    EXPECT_EQ(fox.sprite->AnimationName(), Name("scared"));
    EXPECT_NEAR(fox.speed.x, 0, 1);
    EXPECT_TRUE(RunUntil(2, [&] { return fox.speed.x < -100; }));
}

TEST_F(WoodlandTest, TheFoxRunsFromABell) {
    Animal& fox = PutAnimal("fox", 900);
    Put("bell", 1150);
    ASSERT_TRUE(RunUntil(6, [&] { return TimesPlayed("bell") > 0; }));
    EXPECT_TRUE(RunUntil(2, [&] { return fox.speed.x < -100; }));
}

// The desert rat goes on hopping between its jigs, sometimes out of earshot; so the radio follows the dancer.
TEST(Dancers, KeepDancingForAsLongAsTheyHearTheRadio) {
    const struct {
        Name type, dance;
        float leastShare;
    } cases[] = {{"fox", "dance", 1}, {"chimp", "dance", 1}, {"giraffe", "dance", 1}, {"desertrat", "walk", 0.4F}};
    for (const std::uint64_t seed : {1, 2, 3}) {
        // Chance differs with the seed, so each case is danced in three worlds; a failure names
        // the seed that brings it back.
        World world({.seed = seed});
        for (const auto& [type, dance, leastShare] : cases) {
            Animal& dancer = world.PutAnimal(type, 950);
            Entity& radio = world.Put("radio", 800);
            world.Run(0.6F);
            constexpr int updates = 2 * updatesPerSecond;
            int danced = 0;
            for (int update = 0; update < updates; ++update, world.Step()) {
                // Set anew before each step, the radio's place stays 150 to the left of the
                // dancer.
                radio.object->SetX(dancer.X() - 150);
                danced += dancer.sprite->AnimationName() == dance && dancer.sprite->Animating();
            }
            // A share of 1 allows not a single update without the dance, while 0.4 leaves the
            // desert rat more than half of them for hopping.
            EXPECT_GE(danced, leastShare * updates) << type.Text() << " with seed " << seed;
            radio.destroy = dancer.destroy = true;
        }
    }
}

TEST_F(WoodlandTest, ATappedSleeperShowsItsWholeTrickAndNodsOffAgain) {
    const struct {
        Name type, trick;
        Hour bedtime;
        float seconds;
    } cases[] = {{"chimp", "dance", 23, 3.5F}, {"giraffe", "dance", 23, 3.5F}, {"bear", "jump", 23, 0.7F}};
    for (const auto& [type, trick, bedtime, seconds] : cases) {
        SCOPED_TRACE(type.Text());
        HoldHour(bedtime);
        Animal& sleeper = PutAnimal(type, 900);
        ASSERT_TRUE(ComesToShow(sleeper, "sleep", 4));
        sleeper.Clicked();
        // The trick must still be showing when these seconds are over, so a sleeper that dozes off
        // too early fails here.
        Run(seconds);
        EXPECT_EQ(sleeper.sprite->AnimationName(), trick);
        EXPECT_TRUE(ComesToShow(sleeper, "sleep", 5));
        sleeper.destroy = true;
    }
}

TEST_F(WoodlandTest, NappersNapForThreeSecondsAtWhatMakesThemDrowsy) {
    const struct {
        Name type, place;
    } cases[] = {{"cheetah", "tree"},       {"cheetah", "pillow"},       {"cheetah", "haystack"},
                 {"caterpillar", "cactus"}, {"caterpillar", "haystack"}, {"caterpillar", "tree"}};
    for (const auto& [type, place] : cases) {
        SCOPED_TRACE(std::string(type.Text()) + " at " + std::string(place.Text()));
        Entity& cause = Put(place, 1100);
        Animal& napper = PutAnimal(type, 800);
        EXPECT_TRUE(RunUntil(40, [&] { return napper.isSleeping; }));
        // The nap is timed from the moment it is first seen: still asleep after 2.8 seconds, awake
        // by 3.2.
        EXPECT_FALSE(RunUntil(2.8F, [&] { return !napper.isSleeping; }));
        EXPECT_TRUE(RunUntil(0.4F, [&] { return !napper.isSleeping; }));
        cause.destroy = napper.destroy = true;
    }
}

TEST_F(WoodlandTest, TheBearStopsAtFlowersAndKicksABall) {
    Animal& bear = PutAnimal("bear", 600);
    Entity& flowers = Put("lavenders", 1250);
    ASSERT_TRUE(ComesToShow(bear, "idle", 10));
    Run(1.2F);
    EXPECT_NEAR(bear.speed.x, 0, 1);
    EXPECT_LT(bear.DistanceInX(flowers.X()), 200);
    EXPECT_TRUE(ComesToShow(bear, "walk", 1.5F));

    Entity& ball = Put("beachball", 1500);
    EXPECT_TRUE(rises(ball, 50, 10));
}

TEST_F(WoodlandTest, TheChimpPunchesSmallAnimals) {
    for (const char* type : {"hedgehog", "caterpillar"}) {
        Animal& chimp = PutAnimal("chimp", 900);
        Animal& small = PutAnimal(Name(type), 1100, -1);
        EXPECT_TRUE(ComesToShow(chimp, "punch", 3)) << type;
        EXPECT_TRUE(rises(small, 15, 1)) << type;
        chimp.destroy = small.destroy = true;
    }
}

TEST_F(WoodlandTest, TheAlligatorTurnsOnPreyAndKeepsHoursOfItsOwn) {
    auto& alligator =
        dynamic_cast<Animal&>(GetGame().Spawn(GetGame().CreateEntity("alligator", 208), {.at = Vec2{900, 680}}));
    EXPECT_TRUE(alligator.SleepyTime(2.5F));
    EXPECT_FALSE(alligator.SleepyTime(5));

    // The zebra comes in at 760, to the left of 900, so the alligator must start out facing right
    // for the turn to prove anything.
    alligator.lookDirection = 1;
    Animal& zebra = PutAnimal("zebra", 760, -1);
    EXPECT_TRUE(ComesToShow(alligator, "scary", 2));
    EXPECT_EQ(alligator.lookDirection, -1);
    zebra.destroy = true;
    EXPECT_TRUE(ComesToShow(alligator, "walk", 2));
}

TEST_F(WoodlandTest, TheBearJumpsAtEveryTap) {
    Animal& bear = PutAnimal("bear", 700);
    for (int tap = 0; tap < 4; ++tap) {
        // The wait for the last rise comes on top of this pause, so the taps are a little more
        // than 3.07 seconds apart.
        Run(3.07F);
        bear.Clicked();
        EXPECT_TRUE(rises(bear, 100, 1.2F));
    }
}

TEST_F(WoodlandTest, TheBearJumpsForABeehive) {
    Put("tree", 1024);
    Run(1);
    Entity& hive = Earn("beehive");
    // The test does not fix where the hive appears, so the bear is placed from the hive's own X.
    Animal& bear = PutAnimal("bear", hive.X() - 400);
    EXPECT_TRUE(rises(bear, 100, 8));
}

TEST_F(WoodlandTest, TheHedgehogCurlsUpAtATapOrAPredatorAndThenWalksOn) {
    Animal& hedgehog = PutAnimal("hedgehog", 900);
    Run(0.5F);
    TapOn(hedgehog);
    EXPECT_TRUE(rises(hedgehog, 15, 0.5F));
    EXPECT_TRUE(ComesToShow(hedgehog, "scared", 1));
    EXPECT_TRUE(ComesToShow(hedgehog, "walk", 3));

    // The hedgehog has walked on from 900 by now, so the fox is placed from where it is.
    Animal& fox = PutAnimal("fox", hedgehog.X() + 250, -1);
    EXPECT_TRUE(ComesToShow(hedgehog, "scared", 4));
    fox.destroy = true;
    EXPECT_TRUE(ComesToShow(hedgehog, "walk", 3));
}

TEST_F(WoodlandTest, TheCaterpillarClimbsATreeAndLetsGoAtATap) {
    Put("tree", 1100);
    Animal& caterpillar = PutAnimal("caterpillar", 900);
    ASSERT_TRUE(rises(caterpillar, 100, 20));
    caterpillar.Clicked();
    // The wait above ended with the feet more than 100 up; a centre within 30 of the ground means
    // that it is down again.
    EXPECT_TRUE(RunUntil(3, [&] { return caterpillar.Y() > groundY - 30; }));
}

TEST_F(WoodlandTest, TheCaterpillarTurnsFromABigAnimal) {
    Animal& caterpillar = PutAnimal("caterpillar", 900);
    PutAnimal("hippo", 1200, -1);
    EXPECT_TRUE(RunUntil(4, [&] { return caterpillar.lookDirection == -1; }));
}

}  // namespace
}  // namespace qalam
