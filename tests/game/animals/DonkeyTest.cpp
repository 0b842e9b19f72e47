/*
 * Checks how the donkey kicks, at a block in its way and at nothing when tapped.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class DonkeyTest : public WorldFixture {
protected:
    /// Its fastest walk is 61 units a second; a trot is twice its walk.
    static constexpr float trot = 75;

    float fastestIn(const Entity& entity, float seconds) {
        float fastest = 0;
        // The condition never holds, so RunUntil lasts the full time and serves only to sample the
        // speed as the world runs.
        RunUntil(seconds, [&] {
            fastest = std::max(fastest, std::abs(entity.speed.x));
            return false;
        });
        return fastest;
    }
};

TEST_F(DonkeyTest, ItGetsPastASmallBlockAndKicksItBackwardsAndUp) {
    for (const char* type : {"brownblock", "stump", "icecube"}) {
        SCOPED_TRACE(type);
        Animal& donkey = PutAnimal("donkey", 900);
        Entity& block = Put(Name(type), 1150);
        ASSERT_TRUE(ComesToShow(donkey, "backkick", 12));
        const Vec2 before = block.Position();
        const int heading = donkey.lookDirection;
        float rise = 0;
        RunUntil(1, [&] {
            rise = std::max(rise, before.y - block.Y());
            return false;
        });
        // Multiplied by the heading, a kick backwards is negative either way: facing left, a block
        // sent from 1150 to 1170 gives 20 * -1 = -20.
        EXPECT_LT((block.X() - before.x) * static_cast<float>(heading), -15);
        EXPECT_GT(rise, 3);
        ClearWorld();
    }
}

TEST_F(DonkeyTest, ATapMakesItKickAtNothingAndTrotOffHalfASecondLater) {
    Animal& donkey = PutAnimal("donkey", 900);
    Run(1);
    donkey.Clicked();
    // This span ends 0.4 seconds after the tap, before the trot; the next covers 0.4 to 0.9 and
    // must catch it.
    EXPECT_LT(fastestIn(donkey, 0.4F), trot);
    EXPECT_EQ(donkey.sprite->AnimationName(), Name("backkick"));
    EXPECT_GT(fastestIn(donkey, 0.5F), trot);
}

}  // namespace
}  // namespace qalam
