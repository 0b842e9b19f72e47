/*
 * Lets small flying insects loose in a test world and checks how they move, how long they live and
 * whom they tease. Most tests share the fixture and go through a list of types, removing each
 * insect before the next; the test of teasers builds a new world for each seed instead. Some tests
 * write a bird's target or timer directly and then run a few updates, which shows a single rule
 * without waiting for chance.
 */
#include "game/entities/Bird.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

constexpr Name insects[] = {"butterfly", "firefly", "fly", "ladybug", "mosquito", "wasp"};

using InsectTest = WorldFixture;

TEST_F(InsectTest, EachFliesAboutBetweenTheGroundAndTheUpperSky) {
    for (const Name& type : insects) {
        Entity& insect = PutAt(type, midAir);
        float flown = 0;
        // The reference is used throughout, so every insect must live longer than these 19 s.
        for (int update = 0; update < 19 * updatesPerSecond; ++update, Step()) {
            ASSERT_GT(insect.Y(), type == "butterfly" ? 220 : 280) << type.Text();
            // The ladybug is left out because it lands, and the others are held to this limit only
            // while they fly.
            if (insect.mood == moods::flying && type != "ladybug") {
                ASSERT_LT(insect.Y(), 690) << type.Text();
            }
            // Adds up the way flown in both directions, so turning back does not cancel it. To
            // pass 300 in 19 s takes about 16 units a second on average.
            flown += std::abs(insect.speed.x) / updatesPerSecond;
        }
        EXPECT_GT(flown, 300) << type.Text();
        insect.destroy = true;
    }
}

TEST_F(InsectTest, ATapBurstsIt) {
    for (const Name& type : insects) {
        TapOn(PutAt(type, midAir));
        Step();
        EXPECT_EQ(Count(type), 0) << type.Text();
    }
}

TEST_F(InsectTest, ASavedInsectKeepsWhatIsLeftOfItsLife) {
    const float lifeTime = *PutAt("mosquito", midAir).data.lifeTime;
    // Saved with 5 s left, it is still there 4 s after the load and gone 2 s later. A load that
    // gave it a new life would fail the last check.
    Run(lifeTime - 5);
    SaveAndLoad();
    Run(4);
    EXPECT_EQ(Count("mosquito"), 1);
    Run(2);
    EXPECT_EQ(Count("mosquito"), 0);
}

TEST_F(InsectTest, TheLadybugRestsOnTheGroundAndFliesOnEvenAtNight) {
    HoldHour(23);
    Entity& ladybug = PutAt("ladybug", midAir);
    ASSERT_TRUE(ComesToFeel(ladybug, moods::perched, 15));
    Run(1);
    EXPECT_NEAR(ladybug.Y() + ladybug.Radius(), groundY, 2);
    EXPECT_EQ(ladybug.sprite->AnimationName(), Name("idle"));
    EXPECT_TRUE(RunUntil(5, [&] { return ladybug.Y() < 620; }));
}

TEST(Teasers, FrightenASleepingDonkeyAndTheOtherInsectsLeaveItAlone) {
    constexpr struct {
        Name type;
        bool teases;
    } cases[] = {{"wasp", true}, {"firefly", true}, {"fly", false}, {"mosquito", false}};
    for (const auto& [type, teases] : cases) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            World world({.seed = seed});
            world.HoldHour(23);
            Animal& donkey = world.PutAnimal("donkey", 1250);
            Entity& insect = world.PutAt(type, World::midAir);
            // For those that do not tease, this runs the full 30 s without a fright from that
            // insect.
            EXPECT_EQ(world.RunUntil(30, [&] { return donkey.persistent.frightener.Is(insect); }), teases)
                << type.Text() << seed;
        }
    }
}

TEST_F(InsectTest, AHunterBringsAHighOrDistantTargetDownAndNear) {
    // The insect moves a little in the update that brings the target near.
    constexpr float nearby = 205;
    for (const Name type : {Name("firefly"), Name("wasp")}) {
        auto& insect = dynamic_cast<Bird&>(PutAt(type, midAir));
        Step();
        // Too far away and too high, so a single update has to correct both.
        insect.flyTarget = Vec2{insect.X() + 1000, 100};
        Step();
        EXPECT_GT(insect.flyTarget->y, 400) << type.Text();
        EXPECT_LE(insect.flyTarget->y, 600) << type.Text();
        EXPECT_LE(insect.DistanceInX(insect.flyTarget->x), nearby) << type.Text();
        insect.destroy = true;
    }
}

TEST_F(InsectTest, TheButterflyMayTurnAgainInHalfTheTimeOfAnotherInsect) {
    auto& butterfly = dynamic_cast<Bird&>(PutAt("butterfly", midAir));
    auto& mosquito = dynamic_cast<Bird&>(PutAt("mosquito", midAir + Vec2{0, 100}));
    Step();
    butterfly.flight.flipTime = mosquito.flight.flipTime = 0.5F;
    Run(0.25F);
    // The butterfly's timer runs twice as fast: 0.5 less 2 × 0.25 is 0, while the mosquito still
    // has 0.25 left.
    EXPECT_NEAR(butterfly.flight.flipTime, 0, 0.02F);
    EXPECT_NEAR(mosquito.flight.flipTime, 0.25F, 0.02F);
}

TEST_F(InsectTest, TheWaspFollowsItsVictimAndForgetsOneThatGoes) {
    Animal& zebra = PutAnimal("zebra", 1250);
    auto& wasp = dynamic_cast<Bird&>(PutAt("wasp", midAir));
    ASSERT_TRUE(RunUntil(20, [&] { return wasp.lastfrightened && wasp.DistanceInX(zebra.X()) < 150; }));
    Run(0.1F);
    EXPECT_NEAR(wasp.flyTarget->x, zebra.X(), 3);
    zebra.destroy = true;
    // Once the zebra has gone, the wasp must both forget it and have a target at a hunter's height
    // or above.
    EXPECT_TRUE(RunUntil(12, [&] { return !wasp.lastfrightened.IsSet() && wasp.flyTarget->y <= 600; }));
}

}  // namespace
}  // namespace qalam
