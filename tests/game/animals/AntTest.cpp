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
    EXPECT_NEAR(ants().X(), x + 4 * 50, 5);
    EXPECT_NEAR(ants().Y() + 10, groundY, 1);
    EXPECT_TRUE(bread().IsNear(ants(), {20, 30}));
}

TEST_F(AntTest, AStarvedColumnDropsItsFoodOnTheGround) {
    Run(2);
    dynamic_cast<Animal&>(ants()).persistent.hungerTime = -100;
    Run(3);
    EXPECT_EQ(Count("ant"), 0);
    EXPECT_FALSE(bread().body->IsSensor());
    EXPECT_LT(bread().Y(), groundY);
}

TEST_F(AntTest, TheColumnLeavesTheWorldWithItsFood) {
    ants().object->SetPosition({16490, ants().Y()});
    Run(1);
    EXPECT_EQ(Count("ant") + Count("bread"), 0);
}

}  // namespace
}  // namespace qalam
