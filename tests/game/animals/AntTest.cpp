/*
 * Follows a marching ant column and the bread it carries past other food, through a save, hunger
 * and starvation, and over the edge of the world. SetUp earns the ants and waits until they have
 * picked up the bread, so each test starts with a loaded column.
 */
#include "engine/display/Image.h"
#include "support/Descendants.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class AntTest : public WorldFixture {
protected:
    Entity& ants() { return *Find("ant"); }
    Entity& bread() { return *Find("bread"); }

    void SetUp() override {
        Earn("ant");
        Put("bread", 700);
        ASSERT_TRUE(RunUntil(5, [&] { return bread().carrier.Is(ants()); }));
    }
};

TEST_F(AntTest, TheColumnMarchesOnWithItsFirstFoodAlsoAfterASave) {
    Entity& cake = Put("cake", 850);
    Run(6);
    EXPECT_NEAR(cake.X(), 850, 1);
    const float x = ants().X();
    SaveAndLoad();
    EXPECT_NEAR(ants().X(), x, 3);
    Run(4);
    // The column covers 50 units a second, so four seconds bring it 200 further.
    EXPECT_NEAR(ants().X(), x + 4 * 50, 5);
    EXPECT_NEAR(ants().Y() + 10, groundY, 1);
    EXPECT_TRUE(bread().IsNear(ants(), {20, 30}));
}

TEST_F(AntTest, AStarvedColumnDropsItsFoodOnTheGround) {
    Run(2);
    dynamic_cast<Animal&>(ants()).persistent.hungerTime = -100;
    Run(3);
    EXPECT_EQ(Count("ant"), 0);
    // A sensor collides with nothing, so a bread that stayed one could not come to rest on the
    // ground.
    EXPECT_FALSE(bread().body->IsSensor());
    EXPECT_LT(bread().Y(), groundY);
}

TEST_F(AntTest, AHungryColumnThinksOfFoodOverItsMiddleAsItMarches) {
    Animal& column = dynamic_cast<Animal&>(ants());
    column.persistent.hungerTime = 31;
    ASSERT_TRUE(RunUntil(2, [&] { return column.thoughts.Showing() == Thought::hungry; }));
    const auto bubbles = [&] {
        std::vector<Image*> found = DescendantsOf<Image>(*column.group);
        // The bubble is known only by its size of 100 by 100, so another picture of that size in
        // the group would break the count.
        std::erase_if(found, [](const Image* image) { return image->size != Vec2{100, 100}; });
        return found;
    };
    ASSERT_EQ(bubbles().size(), 1U);
    const Image& bubble = *bubbles()[0];
    const float startX = column.object->ContentPosition().x;
    for (int second = 0; second < 3; ++second) {
        Run(1);
        EXPECT_NEAR(bubble.ContentPosition().x, column.object->ContentPosition().x, 1);
        EXPECT_LT(bubble.ContentPosition().y, column.object->ContentPosition().y - 50);
    }
    EXPECT_GT(column.object->ContentPosition().x, startX + 100);
}

TEST_F(AntTest, TheColumnLeavesTheWorldWithItsFood) {
    ants().object->SetPosition({16490, ants().Y()});
    Run(1);
    EXPECT_EQ(Count("ant") + Count("bread"), 0);
}

}  // namespace
}  // namespace qalam
