/*
 * Checks that trees grow fruit one at a time, after a wait kept in the game's memory, and that
 * animals can climb them. Fruit is counted by type, and the waits allow for a growing time that
 * varies.
 */
#include "ObjectFixture.h"
#include "game/Level.h"
#include "game/WorldMemory.h"

namespace qalam {
namespace {

using Trees = ObjectFixture;

TEST_F(Trees, AFruitTreeKeepsOneFruitAlsoAcrossASave) {
    for (const auto& [tree, fruit] :
         {std::pair{Name("appletree"), Name("apple")}, {Name("lemontree"), Name("lemon")}}) {
        Put(tree, centreX);
        Run(3.9F);
        EXPECT_EQ(Count(fruit), 0);
        ASSERT_TRUE(RunUntil(6.2F, [&, type = fruit] { return Count(type) == 1; }));
        EXPECT_TRUE(Find(fruit)->IsNear(*Find(tree), {21, 21}));
        SaveAndLoad();
        // Longer than the 3.9 + 6.2 = 10.1 seconds in which the first fruit had to appear, so a
        // second one would have shown by now.
        Run(11);
        EXPECT_EQ(Count(fruit), 1);
        EXPECT_NEAR(Height(*Find(fruit)), 0, 5);

        Find(fruit)->destroy = true;
        // The replacement is due within three steps here, whereas the eaten apple in the next test
        // is given 10.2 seconds.
        Step(3);
        EXPECT_EQ(Count(fruit), 1);
        EXPECT_TRUE(Find(tree)->collisions.empty());
    }
}

TEST_F(Trees, AnAppleGrowsAgainSomeSecondsAfterAnAnimalEatsIt) {
    Put("appletree", centreX);
    Animal& chimp = PutAnimal("chimp", 300);
    ASSERT_TRUE(RunUntil(11, [&] { return Count("apple") == 1; }));
    Entity& apple = *Find("apple");
    Run(1.5F);
    chimp.MoveTo({apple.X() - 140, groundY - chimp.Radius()});
    chimp.lookDirection = 1;
    chimp.persistent.hungerTime = 0;
    // Follows this very apple. A count could miss the meal if another apple grew at once.
    const Ref<> first = apple;
    ASSERT_TRUE(RunUntil(5, [&] { return first.Lost(); }));
    EXPECT_TRUE(RunUntil(10.2F, [&] { return Count("apple") == 1; }));
}

TEST_F(Trees, LemonTreesCountDownOneWaitTogether) {
    Put("lemontree", 800);
    Put("lemontree", 1200);
    const float wait = GetGame().memory.lemonTime.value();
    Run(1);
    // Two trees take one second each from the same wait, so it falls by 2.
    EXPECT_NEAR(*GetGame().memory.lemonTime, wait - 2, 0.05F);
}

TEST_F(Trees, AGeckoClimbsEachOfThemAndDropsWhenItIsTakenAway) {
    const std::size_t fixedRoutes = GetGame().GetLevel().Climbables().size();
    for (const Name type : {Name("tree"), Name("palmtree"), Name("appletree"), Name("lemontree"), Name("cactus")}) {
        Entity& tree = Put(type, centreX);
        const Animal& gecko = PutAnimal("gecko", centreX - 120);
        EXPECT_TRUE(RunUntil(8, [&] { return gecko.Y() < tree.Y() - 20; })) << type.Text();
        tree.destroy = true;
        EXPECT_TRUE(RunUntil(2, [&] { return gecko.Ground() && Height(gecko) < 2; })) << type.Text();
        // The tree's climbing route must go with it, or geckos could climb where nothing stands.
        EXPECT_EQ(GetGame().GetLevel().Climbables().size(), fixedRoutes);
        ClearWorld();
    }
}

}  // namespace
}  // namespace qalam
