#include "support/WorldFixture.h"

namespace qalam {
namespace {

class ChimpTest : public WorldFixture {};

// A blow lands half a second after its punch starts; a punch left pending would hold up the next one for longer.
TEST_F(ChimpTest, APunchAtAnAnimalThatGoesMeanwhileIsCalledOffForTheNextOne) {
    Animal& chimp = PutAnimal("chimp", 900);
    Animal& first = PutAnimal("hedgehog", 1100, -1);
    ASSERT_TRUE(ComesToShow(chimp, "punch", 3));
    const float x = first.X();
    first.destroy = true;
    Animal& second = PutAnimal("caterpillar", x, -1);
    EXPECT_TRUE(RunUntil(0.8F, [&] { return second.speed.y < -50; }));
}

}  // namespace
}  // namespace qalam
