/*
 * Follows frogs, desert rats and kangaroos through hops, rests and meetings with others. The tests
 * usually wait for a hopper to settle, start something, and then read its vertical speed or its
 * flight. Y grows downwards, so a hop shows as a negative speed.y and its top as the smallest Y.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class HopperTest : public WorldFixture {
protected:
    struct Flight {
        float height = 0;
        float length = 0;
    };

    Animal& restingKangaroo() {
        Animal& kangaroo = PutAnimal("kangaroo", 900);
        Run(0.2F);
        // Both ground contact and a speed under 1 are asked for, since contact alone also holds at
        // the moment of landing, when the kangaroo is not yet at rest.
        EXPECT_TRUE(RunUntil(20, [&] { return kangaroo.Ground() && kangaroo.speed.Length() < 1; }));
        return kangaroo;
    }

    /// Waits for the animal to leave the ground, and follows it until it lands.
    Flight nextFlight(Animal& animal) {
        EXPECT_TRUE(RunUntil(6, [&] { return animal.speed.y < -50; }));
        const Vec2 start = animal.Position();
        float top = start.y;
        // The comma operator updates the top on each check before the ground is asked about. A
        // start at 700 and a top at 620 make a height of 80.
        EXPECT_TRUE(RunUntil(5, [&] { return top = std::min(top, animal.Y()), animal.Ground(); }));
        return {start.y - top, animal.DistanceInX(start.x)};
    }
};

TEST_F(HopperTest, HoppersHopAndRestBetweenHops) {
    for (const Name type : {Name("frog"), Name("desertrat"), Name("kangaroo")}) {
        SCOPED_TRACE(type.Text());
        Animal& hopper = PutAnimal(type, 2000);
        ASSERT_TRUE(RunUntil(3, [&] { return hopper.Ground(); }));
        for (int hop = 0; hop < 5; ++hop) {
            const Flight flight = nextFlight(hopper);
            EXPECT_GT(flight.height, 8);
            EXPECT_LT(flight.height, 250);
            EXPECT_GT(flight.length, 20);
            EXPECT_LT(flight.length, 1000);
        }
        EXPECT_TRUE(
            RunUntil(20, [&] { return hopper.speed.Length() < 1 && hopper.sprite->AnimationName() == "idle"; }));
        hopper.destroy = true;
    }
}

TEST_F(HopperTest, ATappedDesertRatCrouchesAndThenHopsHigh) {
    Animal& rat = PutAnimal("desertrat", 900);
    Run(0.2F);
    ASSERT_TRUE(RunUntil(20, [&] { return rat.Ground() && rat.speed.Length() < 1; }));
    rat.Clicked();
    EXPECT_GT(nextFlight(rat).height, 80);
}

TEST_F(HopperTest, TheDesertRatHopsAwayFromAFox) {
    Animal& rat = PutAnimal("desertrat", 1000, -1);
    Animal& fox = PutAnimal("fox", 850);
    ASSERT_TRUE(RunUntil(6, [&] { return rat.persistent.IsFrightened; }));
    // The product is positive only while the rat moves away, whichever side it is on: a speed of
    // 120 on the fox's right gives 120, and so does -120 on its left.
    EXPECT_TRUE(RunUntil(4, [&] { return rat.speed.x * static_cast<float>(Sign(rat.X() - fox.X())) > 100; }));
}

TEST_F(HopperTest, TheKangarooKicksWhoeverIsInFrontAndCowersBeforeAPredator) {
    Animal& kangaroo = restingKangaroo();
    // The kangaroo may come to rest facing either way, so the chimp's place is taken from Forward
    // and it looks the opposite way.
    Animal& chimp = PutAnimal("chimp", kangaroo.X() + kangaroo.Forward({110, 0}).x, -kangaroo.lookDirection);
    EXPECT_TRUE(ComesToShow(kangaroo, "attack", 1));
    EXPECT_TRUE(RunUntil(1, [&] { return chimp.speed.y < -70; }));
    chimp.destroy = true;

    ASSERT_TRUE(RunUntil(20, [&] { return kangaroo.Ground() && kangaroo.speed.Length() < 1; }));
    PutAnimal("bear", kangaroo.X() - 150);
    Run(1);
    EXPECT_EQ(kangaroo.sprite->AnimationName(), Name("scared"));
}

TEST_F(HopperTest, TheKangarooStopsForFiveSecondsAtACake) {
    Animal& kangaroo = restingKangaroo();
    Put("cake", kangaroo.X() + kangaroo.Forward({130, 0}).x);
    // Hops made before it came to rest have already been counted, so only the difference over the
    // next 5 seconds matters.
    const int hops = TimesPlayed("boing");
    Run(5);
    EXPECT_EQ(TimesPlayed("boing"), hops);
    EXPECT_EQ(kangaroo.sprite->AnimationName(), Name("idle"));
    EXPECT_TRUE(RunUntil(6, [&] { return kangaroo.speed.y < -50; }));
}

TEST_F(HopperTest, TheKangarooKicksUpABallThatRollsToItsFeet) {
    Entity& ball = Put("beachball", restingKangaroo().X() + 110);
    ball.body->SetVelocity({-150, 0});
    EXPECT_TRUE(RunUntil(2, [&] { return ball.Y() < groundY - 70; }));
}

}  // namespace
}  // namespace qalam
