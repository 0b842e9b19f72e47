/*
 * Plays a finger that picks up, carries and drops blocks, and checks what becomes of them: they
 * fall, weld together, vanish in the bin or pan the view. Touches are given as points on the
 * screen and entities live in world units, so positions pass through OnScreen first. Most tests
 * use a complete drag; some send the touch phases one by one to stop in the middle.
 */
#include "game/Camera.h"
#include "game/entities/Sticky.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class DraggingTest : public WorldFixture {
protected:
    void carry(const Entity& block, Vec2 worldPoint) { Drag(OnScreen(block.Position()), OnScreen(worldPoint)); }

    /// Builds a tower of three by dropping each block just above the last.
    std::array<Sticky*, 3> buildTower() {
        // The loop variable is a reference, so each round fills its slot in the array. Blocks are
        // put at 1250 and carried to 1000, clear of the growing tower.
        std::array<Sticky*, 3> tower{};
        float top = groundY;
        for (Sticky*& block : tower) {
            block = &dynamic_cast<Sticky&>(Put("redblock", 1250));
            Step();
            // The centre goes half a height plus 15 above the surface, so the block falls the last
            // 15 units and lands.
            carry(*block, {1000, top - block->data.height / 2 - 15});
            Run(0.5F);
            // Measured where the block came to rest, so that small gaps do not add up for the next
            // one.
            top = block->Y() - block->data.height / 2;
        }
        return tower;
    }

    // Ids outlive a save while pointers to entities do not. The id must exist, since the result is
    // dereferenced at once.
    Sticky& block(int id) { return dynamic_cast<Sticky&>(*GetGame().FindEntity(id)); }
};

TEST_F(DraggingTest, AnEarnedBlockWaitsInTheAirUntilItIsTouched) {
    // Spawned as a player's block, it hangs half transparent until a tap lets it fall.
    const Entity& block = GetGame().Spawn(GetGame().CreateEntity("redblock"), {.byPlayer = true});
    Run(2);
    EXPECT_EQ(block.Y(), 384);
    EXPECT_EQ(block.object->alpha, 0.5F);
    TapOn(block);
    Run(3);
    EXPECT_NEAR(block.Y(), groundY - block.data.height / 2, 3);
    EXPECT_EQ(block.object->alpha, 1);
}

TEST_F(DraggingTest, OnAWideScreenAnEarnedBlockStillWaitsInTheMiddle) {
    World phone({.screen = {1600, 720}});
    EXPECT_LT((phone.OnScreen(phone.Earn("redblock").Position()) - Vec2{512, 384}).Length(), 1);
}

TEST_F(DraggingTest, TheBinSwallowsABlockButNotWhenTheTouchIsCancelled) {
    const Ref<> block = Put("redblock", 1100);
    Touch(TouchPhase::began, OnScreen(block->Position()));
    Touch(TouchPhase::moved, bin);
    // A cancelled touch ends over the bin just as a drop would, but the block must fall back into
    // the world and the finger must be free.
    Touch(TouchPhase::cancelled, bin);
    Run(3);
    ASSERT_TRUE(block);
    EXPECT_GT(block->Y(), 600);
    EXPECT_EQ(GetStage().touches.Focus(), nullptr);

    Drag(OnScreen(block->Position()), bin);
    EXPECT_FALSE(block);
    EXPECT_EQ(TimesPlayed("trash"), 1);
}

TEST_F(DraggingTest, AShakingBinSwallowsOnlyWhatIsDroppedOnTheBinItself) {
    const Ref<> block = Put("redblock", 1100);
    Touch(TouchPhase::began, OnScreen(block->Position()));
    Touch(TouchPhase::moved, bin);
    // Half a second over the bin sets it shaking; the further move and step let the block follow
    // while it leans.
    Run(0.5F);
    Touch(TouchPhase::moved, bin);
    Step();
    // Just beyond the right side of the bin, which is 95 wide, while it leans over in its shake.
    const Vec2 besideTheBin = bin + Vec2{50, 0};
    // Half of 95 is 47.5, so a finger 50 from the middle misses the bin by 2.5.
    Touch(TouchPhase::moved, besideTheBin);
    Touch(TouchPhase::ended, besideTheBin);
    Run(1);
    EXPECT_TRUE(block);
    EXPECT_EQ(TimesPlayed("trash"), 0);
}

TEST_F(DraggingTest, HoldingABlockAtTheEdgePansAndOneThatVanishesFreesTheFinger) {
    Entity& block = Put("carrot", 1100);
    Touch(TouchPhase::began, OnScreen(block.Position()));
    Touch(TouchPhase::moved, {1000, 400});
    Run(1);
    // The view has moved more than 400 while the finger held still, and the block went along
    // through the world to stay under it.
    EXPECT_GT(GetGame().GetCamera().GetCenter().x, centreX + 400);
    EXPECT_NEAR(OnScreen(block.Position()).x, 1000, 1);

    // The block goes while it is held. Focus must not keep pointing at it, and the finger lifted
    // afterwards must find nothing to drop.
    block.destroy = true;
    Step();
    EXPECT_EQ(GetStage().touches.Focus(), nullptr);
    Touch(TouchPhase::ended, {1000, 400});
}

TEST_F(DraggingTest, ABlockCannotBeDroppedOutsideTheWorld) {
    const Entity& block = Put("carrot", 1100);
    // Far below and far above the screen. Both drops have to end on the near side of the ground,
    // lower than 650.
    for (const Vec2 finger : {Vec2{500, 2000}, Vec2{500, -2000}}) {
        Drag(OnScreen(block.Position()), finger);
        Run(4);
        EXPECT_TRUE(block.Y() > 650 && block.Y() < groundY) << block.Y();
    }
}

TEST_F(DraggingTest, AFingerThatBeganOnAnAnimalNeverSlidesTheView) {
    const Entity& donkey = Put("donkey", centreX);
    const Camera& camera = GetGame().GetCamera();
    // Returns how far the view moved. The donkey may have walked on, so its place on the screen is
    // read anew for each slide.
    const auto slideFromTheDonkey = [&] {
        const float before = camera.GetCenter().x;
        const Vec2 start = OnScreen(donkey.Position());
        Drag(start, start - Vec2{500, 0});
        Run(2);
        return camera.GetCenter().x - before;
    };
    EXPECT_NEAR(slideFromTheDonkey(), 0, 1);

    // A slide of the sky that ends over the donkey leaves nothing behind for the next finger.
    const float before = camera.GetCenter().x;
    // The finger starts 300 to the right of the donkey and moves left, which pushes the view 300
    // to the right.
    Drag(OnScreen(donkey.Position()) + Vec2{300, -300}, OnScreen(donkey.Position()));
    Run(2);
    EXPECT_NEAR(camera.GetCenter().x - before, 300, 5);
    EXPECT_NEAR(slideFromTheDonkey(), 0, 1);
}

TEST_F(DraggingTest, AWeldedTowerSurvivesLeavingAndFallsApartWhereABlockIsTakenOut) {
    const auto tower = buildTower();
    // The pointers in tower are of no use after loading, so the ids are noted first.
    const std::array ids{tower[0]->id, tower[1]->id, tower[2]->id};
    const Vec2 top = tower[2]->Position();
    // One weld to the ground and two between blocks.
    EXPECT_EQ(TimesPlayed("stick"), 3);

    SaveAndLoad();
    // A sideways push that loose blocks would give way to: the top one may end no more than 3 from
    // its place.
    block(ids[2]).body->ApplyImpulse({40, 0});
    Run(3);
    // Stops the test on null, because the next line dereferences the target.
    ASSERT_TRUE(block(ids[0]).JointTarget());
    EXPECT_TRUE(block(ids[0]).JointTarget()->Is(classes::ground));
    EXPECT_EQ(block(ids[2]).JointTarget(), &block(ids[1]));
    EXPECT_LT((block(ids[2]).Position() - top).Length(), 3);

    // Without the middle block the lowest keeps its hold on the ground, while the top one loses
    // its partner and falls.
    block(ids[1]).destroy = true;
    Run(2);
    EXPECT_TRUE(block(ids[0]).JointTarget());
    EXPECT_FALSE(block(ids[2]).JointTarget());
    EXPECT_GT(block(ids[2]).Y(), top.y + 50);
}

TEST_F(DraggingTest, ABlockLinesUpWithItsPartnerAndNeverWeldsToWhatHangsOnIt) {
    const auto tower = buildTower();
    // The middle block is lifted with the top one still hanging on it. Welding to that one would
    // tie the two to each other in a circle.
    carry(*tower[1], tower[1]->Position() - Vec2{0, 200});
    EXPECT_EQ(tower[1]->JointTarget(), nullptr);
    EXPECT_EQ(tower[2]->JointTarget(), tower[1]);

    Sticky& tilted = dynamic_cast<Sticky&>(PutAt("redblock", {1300, 600}));
    // 80 degrees is 10 short of a quarter turn; on welding to the ground the block has to be
    // straightened to 90.
    tilted.object->SetRotation(80);
    carry(tilted, {1300, groundY - 50});
    EXPECT_TRUE(tilted.JointTarget());
    EXPECT_NEAR(tilted.object->Rotation(), 90, 0.01);
}

}  // namespace
}  // namespace qalam
