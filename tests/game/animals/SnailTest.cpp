#include "support/WorldFixture.h"

namespace qalam {
namespace {

class SnailTest : public WorldFixture {};

TEST_F(SnailTest, ATapSetsItRollingAndItBowlsOverASmallAnimalInItsWay) {
    Animal& snail = PutAnimal("snail", 900);
    const Animal& hedgehog = PutAnimal("hedgehog", 1060, -1);
    Run(0.5F);
    TapOn(snail);
    ASSERT_TRUE(ComesToShow(snail, "rolling", 1));
    float steepest = 0;
    const auto tossed = [&] {
        steepest = std::max(steepest, std::abs(hedgehog.object->Rotation()));
        return hedgehog.Y() < groundY - hedgehog.Radius() - 100;
    };
    EXPECT_TRUE(RunUntil(1, tossed));
    EXPECT_EQ(hedgehog.targetRotation, 359);
    EXPECT_TRUE(ComesToFeel(snail, moods::normal, 2));
    // An animal turns towards its target only while it stands, and landing gives it a new one: it comes down as it
    // went up.
    EXPECT_TRUE(RunUntil(4, [&] {
        tossed();
        return hedgehog.Ground() != nullptr;
    }));
    Run(4);
    EXPECT_LT(steepest, 5);
    EXPECT_NEAR(hedgehog.Y(), groundY - hedgehog.Radius(), 2);
    EXPECT_NEAR(hedgehog.object->Rotation(), 0, 0.5F);
}

TEST_F(SnailTest, AHiddenSnailDoesNotRollWhenTapped) {
    Animal& snail = PutAnimal("snail", 900);
    PutAnimal("wolf", 960, -1);
    ASSERT_TRUE(ComesToFeel(snail, moods::HideInShell, 2));
    TapOn(snail);
    EXPECT_FALSE(RunUntil(0.5F, [&] { return snail.mood == moods::roll; }));
}

}  // namespace
}  // namespace qalam
