/*
 * Covers the cheetah's chase, its naps and the bone it carries, with one cheetah put at 700 before
 * each test. The tests wait with RunUntil for a speed, a mood or sleep within a time limit. The
 * accessor looks the animal up at every call, so it still works after a save or after the cheetah
 * has been replaced.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class CheetahTest : public WorldFixture {
protected:
    Animal& cheetah() { return FindAnimal("cheetah"); }
    bool fallsAsleepWithin(float seconds) {
        return RunUntil(seconds, [&] { return cheetah().isSleeping; });
    }

    void SetUp() override { PutAnimal("cheetah", 700); }
};

TEST_F(CheetahTest, ItChasesAGazelleForFourSecondsAndThenNaps) {
    PutAnimal("gazelle", 1100);
    EXPECT_TRUE(RunUntil(3, [&] { return cheetah().speed.x > 220; }));
    EXPECT_FALSE(cheetah().isSleeping);
    ASSERT_TRUE(fallsAsleepWithin(4));
    Find("gazelle")->destroy = true;
    EXPECT_TRUE(RunUntil(3.5F, [&] { return !cheetah().isSleeping; }));
}

TEST_F(CheetahTest, AGazelleThatPassesWhileItSleepsIsNotChasedInTheMorning) {
    HoldHour(20);
    ASSERT_TRUE(fallsAsleepWithin(1));
    Animal& gazelle = PutAnimal("gazelle", 1100);
    Run(0.5F);
    // Moved behind the sleeper, which faces right. A cheetah that still remembered its prey would
    // wake and turn to -1.
    gazelle.object->SetX(300);
    HoldHour(8);
    Run(1);
    EXPECT_EQ(cheetah().lookDirection, 1);
}

TEST_F(CheetahTest, ItNapsInAShadowUntilTheShadowMovesOrTheShadeGoes) {
    Put("shade", 1000);
    ASSERT_TRUE(fallsAsleepWithin(6));
    SaveAndLoad();
    Run(10);
    ASSERT_TRUE(cheetah().isSleeping);
    // The shade stays put; only the hour changes, and with it the shadow moves off the cheetah.
    HoldHour(13);
    Run(0.1F);
    EXPECT_FALSE(cheetah().isSleeping);

    cheetah().destroy = true;
    PutAnimal("cheetah", 700);
    ASSERT_TRUE(fallsAsleepWithin(6));
    Find("shade")->destroy = true;
    Run(0.1F);
    EXPECT_FALSE(cheetah().isSleeping);
}

TEST_F(CheetahTest, ItCarriesABoneAcrossASaveAndDropsItInItsSleep) {
    Put("bone", 1000);
    ASSERT_TRUE(RunUntil(5, [&] { return cheetah().mood == moods::carrying; }));
    SaveAndLoad();
    Run(3);
    Entity& bone = *Find("bone");
    EXPECT_GT(bone.X(), 1200);
    EXPECT_TRUE(bone.IsNear(cheetah(), {25, 40}));

    HoldHour(20);
    Run(3);
    EXPECT_FALSE(bone.carrier);
    EXPECT_LT(bone.Y(), groundY);
}

TEST_F(CheetahTest, ItTrotsWithTheBoneInItsJawsWhicheverWayItLooks) {
    for (const int direction : {1, -1}) {
        ClearWorld();
        const Animal& carrier = PutAnimal("cheetah", centreX - 300 * static_cast<float>(direction), direction);
        const Entity& bone = Put("bone", centreX);
        ASSERT_TRUE(RunUntil(5, [&] { return carrier.mood == moods::carrying; }));
        ASSERT_TRUE(ComesToShow(carrier, "hungry", 1));
        for (int sample = 0; sample < 20; ++sample) {
            Run(0.1F);
            const std::optional<Vec2> jaws = carrier.sprite->SlotPosition("mouth-open");
            ASSERT_TRUE(jaws);
            // The jaws are a point in the sprite's own space. Mapping it to the parent takes in
            // where the cheetah stands and which way it faces, so it can be compared with the
            // bone's position.
            const Vec2 mouth = carrier.object->ToParent().Map(*jaws);
            const Rect inTheBone = Rect::Around(bone.Position(), bone.object->ScaledSize());
            EXPECT_TRUE(inTheBone.Contains(mouth)) << "looking " << direction << " at " << sample;
        }
    }
}

}  // namespace
}  // namespace qalam
