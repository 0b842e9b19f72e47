/*
 * Checks where a skunk's cloud appears and that a new spray replaces the cloud before it, by
 * stepping the world and reading the skunk's animation and the clouds' ids.
 */
#include <set>

#include "support/WorldFixture.h"

namespace qalam {
namespace {

class SkunkTest : public WorldFixture {};

TEST_F(SkunkTest, ATapMakesItSprayBehindItWithoutTurning) {
    Animal& skunk = PutAnimal("skunk", 900);
    Run(0.5F);
    TapOn(skunk);
    ASSERT_TRUE(ComesToShow(skunk, "attack", 0.1F));
    EXPECT_EQ(skunk.lookDirection, 1);
    Step(1);
    const Entity* cloud = Find("stinkycloud");
    ASSERT_TRUE(cloud);
    // It looks to the right, so behind it means a smaller X.
    EXPECT_LT(cloud->X(), skunk.X());
}

TEST_F(SkunkTest, ItTurnsItsBackOnAPredatorAheadAndKeepsOneCloudAtATime) {
    const Animal& skunk = PutAnimal("skunk", 900);
    const Animal& tiger = PutAnimal("tiger", 1200, -1);
    ASSERT_TRUE(ComesToShow(skunk, "attack", 4));
    EXPECT_TRUE(skunk.FacesAwayFrom(tiger.X()));
    // It goes on seeing the tiger while it sprays; each spray still makes a single cloud, in place of the last.
    int sprays = 1;
    std::set<int> clouds;
    Name lastAnimation = skunk.sprite->AnimationName();
    for (int update = 0; update < 6 * 60; ++update) {
        Step(1);
        EXPECT_LE(Count("stinkycloud"), 1);
        if (const Entity* cloud = Find("stinkycloud")) clouds.insert(cloud->id);
        const Name animation = skunk.sprite->AnimationName();
        // Only a change into the attack animation counts: attack, attack, walk, attack adds one to
        // the spray that was already under way when the loop began.
        sprays += animation == Name("attack") && lastAnimation != animation ? 1 : 0;
        lastAnimation = animation;
    }
    EXPECT_EQ(std::ssize(clouds), sprays);
}

}  // namespace
}  // namespace qalam
