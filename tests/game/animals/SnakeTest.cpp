/*
 * Checks a snake's spin, what it turns away from, and the hours it sleeps, which depend on its id.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class SnakeTest : public WorldFixture {
protected:
    bool turnsAwayFrom(const Entity& snake, const Entity& other, float seconds) {
        return RunUntil(seconds, [&] { return snake.FacesAwayFrom(other.X()); });
    }
};

TEST_F(SnakeTest, ATapSpinsItOnceRoundAndLeavesItUpright) {
    Animal& snake = PutAnimal("snake", 900);
    Run(1);
    TapOn(snake);
    const auto upright = [&] { return std::abs(snake.object->Rotation()) < 0.01F; };
    EXPECT_TRUE(RunUntil(0.2F, [&] { return std::abs(snake.object->Rotation() - 180) < 20; }));
    EXPECT_TRUE(RunUntil(0.25F, upright));
    // The wait is expected to run out: for a full second no check may find the snake tilted, which
    // rules out a second spin.
    EXPECT_FALSE(RunUntil(1, [&] { return !upright(); }));
}

TEST_F(SnakeTest, ItFleesABigAnimalAndARunningTelevision) {
    const Animal& snake = PutAnimal("snake", 900);
    const Entity& ox = PutAnimal("ox", 1150, -1);
    EXPECT_TRUE(turnsAwayFrom(snake, ox, 3));

    ClearWorld();
    const Animal& watcher = PutAnimal("snake", 900);
    Entity& tv = Put("tv", 1100);
    ASSERT_TRUE(ComesToFeel(tv, moods::on, 6));
    EXPECT_TRUE(turnsAwayFrom(watcher, tv, 3));
}

TEST_F(SnakeTest, EachSnakeAlsoSleepsTwoHoursInEightAtAPhaseOfItsOwn) {
    const Animal& sleeper = PutAnimal("snake", 800);
    const Animal& neighbour = PutAnimal("snake", 1200);
    ASSERT_EQ(neighbour.id, sleeper.id + 1);
    // An hour at which the first is 1.5 hours into its sleep, and the second 2.5.
    const Hour hour = 24 - Modulo(static_cast<float>(sleeper.id), 8) + 1.5F;
    // The phase is (hour + id) modulo 8. With id 3 the hour is 24 - 3 + 1.5 = 22.5, which gives
    // 1.5 for it and 2.5 for id 4. With id 8 the sum is 25.5, past the end of the day, and taking
    // off 8 leaves 17.5 with the same phase.
    HoldHour(hour > 24 ? hour - 8 : hour);
    Run(2);
    EXPECT_TRUE(sleeper.isSleeping);
    EXPECT_FALSE(neighbour.isSleeping);
}

}  // namespace
}  // namespace qalam
