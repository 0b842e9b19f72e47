#include "support/WorldFixture.h"

namespace qalam {
namespace {

class WoodlandTest : public WorldFixture {
protected:
    bool shows(const Entity& entity, const Name& animation, float within) {
        return RunUntil(within, [&] { return entity.sprite->AnimationName() == animation; });
    }

    bool rises(const Entity& entity, float height, float within) {
        return RunUntil(within, [&] { return entity.Y() + entity.Radius() < groundY - height; });
    }
};

TEST_F(WoodlandTest, WalkersCoverGround) {
    for (const char* type : {"alligator", "bear", "caterpillar", "cheetah", "chimp", "fox", "hedgehog", "hippo"}) {
        Animal& walker = PutAnimal(Name(type), 800);
        walker.wakeUp(5);
        Run(4);
        EXPECT_GT(walker.X(), 900) << type;
        walker.destroy = true;
    }
}

TEST_F(WoodlandTest, AFrightenedFoxTurnsAwayCowersAndThenRuns) {
    Animal& fox = PutAnimal("fox", 900);
    Run(0.5F);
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

TEST_F(WoodlandTest, DancersDanceToTheRadio) {
    for (const auto& [type, dance] :
         {std::pair("fox", "dance"), std::pair("chimp", "dance"), std::pair("desertrat", "walk")}) {
        Animal& dancer = PutAnimal(Name(type), 950);
        Run(0.8F);
        Entity& radio = Put("radio", dancer.X() + 150);
        const Playback& playback = dancer.sprite->State();
        const Name steps(dance);
        EXPECT_TRUE(RunUntil(3, [&] { return playback.animation == steps && playback.loop; })) << type;
        radio.destroy = dancer.destroy = true;
    }
}

TEST_F(WoodlandTest, ATappedChimpDancesForFourSecondsEvenOutOfItsSleep) {
    HoldHour(23);
    Animal& chimp = PutAnimal("chimp", 900);
    ASSERT_TRUE(shows(chimp, "sleep", 2));
    TapOn(chimp);
    Run(3.5F);
    EXPECT_EQ(chimp.sprite->AnimationName(), Name("dance"));
    EXPECT_TRUE(shows(chimp, "sleep", 2));
}

TEST_F(WoodlandTest, TheChimpPunchesSmallAnimals) {
    for (const char* type : {"hedgehog", "caterpillar"}) {
        Animal& chimp = PutAnimal("chimp", 900);
        Animal& small = PutAnimal(Name(type), 1100, -1);
        EXPECT_TRUE(shows(chimp, "punch", 3)) << type;
        EXPECT_TRUE(rises(small, 15, 1)) << type;
        chimp.destroy = small.destroy = true;
    }
}

TEST_F(WoodlandTest, TheAlligatorTurnsOnPreyAndKeepsHoursOfItsOwn) {
    auto& alligator =
        dynamic_cast<Animal&>(GetGame().Spawn(GetGame().CreateEntity("alligator", 208), {.at = Vec2{900, 680}}));
    EXPECT_TRUE(alligator.SleepyTime(2.5F));
    EXPECT_FALSE(alligator.SleepyTime(5));

    alligator.lookDirection = 1;
    Animal& zebra = PutAnimal("zebra", 760, -1);
    EXPECT_TRUE(shows(alligator, "scary", 2));
    EXPECT_EQ(alligator.lookDirection, -1);
    zebra.destroy = true;
    EXPECT_TRUE(shows(alligator, "walk", 2));
}

TEST_F(WoodlandTest, TheBearJumpsAtEveryTap) {
    Animal& bear = PutAnimal("bear", 700);
    for (int tap = 0; tap < 4; ++tap) {
        Run(3.07F);
        bear.Clicked();
        EXPECT_TRUE(rises(bear, 100, 1.2F));
    }
}

TEST_F(WoodlandTest, TheBearJumpsForABeehive) {
    Put("tree", 1024);
    Run(1);
    Entity& hive = Earn("beehive");
    Animal& bear = PutAnimal("bear", hive.X() - 400);
    EXPECT_TRUE(rises(bear, 100, 8));
}

TEST_F(WoodlandTest, TheHedgehogCurlsUpAtATapOrAPredatorAndThenWalksOn) {
    Animal& hedgehog = PutAnimal("hedgehog", 900);
    Run(0.5F);
    TapOn(hedgehog);
    EXPECT_TRUE(rises(hedgehog, 15, 0.5F));
    EXPECT_TRUE(shows(hedgehog, "scared", 1));
    EXPECT_TRUE(shows(hedgehog, "walk", 3));

    Animal& fox = PutAnimal("fox", hedgehog.X() + 250, -1);
    EXPECT_TRUE(shows(hedgehog, "scared", 4));
    fox.destroy = true;
    EXPECT_TRUE(shows(hedgehog, "walk", 3));
}

TEST_F(WoodlandTest, TheCaterpillarClimbsATreeAndLetsGoAtATap) {
    Put("tree", 1100);
    Animal& caterpillar = PutAnimal("caterpillar", 900);
    ASSERT_TRUE(rises(caterpillar, 100, 20));
    caterpillar.Clicked();
    EXPECT_TRUE(RunUntil(3, [&] { return caterpillar.Y() > groundY - 30; }));
}

TEST_F(WoodlandTest, TheCaterpillarTurnsFromABigAnimal) {
    Animal& caterpillar = PutAnimal("caterpillar", 900);
    PutAnimal("hippo", 1200, -1);
    EXPECT_TRUE(RunUntil(4, [&] { return caterpillar.lookDirection == -1; }));
}

}  // namespace
}  // namespace qalam
