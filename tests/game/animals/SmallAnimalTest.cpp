/*
 * Sends small ground animals past predators, trees, balls, televisions and wind, and watches their
 * mood, animation, speed and place. Several tests run a list of types through one loop and call
 * ClearWorld after each, so that one animal cannot disturb the next. After a save the animals and
 * clouds are looked up again by type.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class SmallAnimalTest : public WorldFixture {
protected:
    /// Snakes nap by their ids.
    Animal& wakefulSnake(float x) {
        Animal& snake = PutAnimal("snake", x);
        // The hour can be chosen only once the snake has its id. A nap takes two hours in eight,
        // so one that covers 8 cannot also cover 5, three hours earlier.
        HoldHour(snake.SleepyTime(8) ? 5 : 8);
        return snake;
    }
};

TEST_F(SmallAnimalTest, EachCoversGround) {
    HoldHour(dusk);
    for (const Name& type :
         std::initializer_list<Name>{"armadillo", "turtle", "snail", "scorpion", "skunk", "hoopoe"}) {
        Animal& animal = PutAnimal(type, 600);
        Run(6);
        EXPECT_GT(animal.X(), 690) << type.Text();
        EXPECT_NEAR(animal.Y() + animal.Radius(), groundY, 3) << type.Text();
        ClearWorld();
    }
}

TEST_F(SmallAnimalTest, ThoseWithAShellHideUntilAPredatorHasPassed) {
    HoldHour(dusk);
    for (const auto& [type, hidden] :
         {std::pair(Name("armadillo"), moods::scared), std::pair(Name("turtle"), moods::HideInShell),
          std::pair(Name("snail"), moods::HideInShell)}) {
        Animal& animal = PutAnimal(type, 900);
        Animal& scorpion = PutAnimal("scorpion", 1150, -1);
        ASSERT_TRUE(ComesToFeel(animal, hidden, 4)) << type.Text();
        scorpion.destroy = true;
        // With the predator gone it has to stay hidden for 0.9 seconds and be out by 1.2. This
        // wait is expected to run out, which is what sets the lower bound.
        EXPECT_FALSE(ComesToFeel(animal, moods::normal, 0.9F)) << type.Text();
        EXPECT_TRUE(ComesToFeel(animal, moods::normal, 0.3F)) << type.Text();
        ClearWorld();
    }
}

TEST_F(SmallAnimalTest, ATapStartsATrickThatEndsInAWalk) {
    HoldHour(dusk);
    constexpr Name tricks[][2] = {
        {"armadillo", "roll"}, {"turtle", "roll"}, {"snail", "rolling"}, {"scorpion", "dead"}, {"skunk", "attack"}};
    for (const auto& [type, trick] : tricks) {
        Animal& animal = PutAnimal(type, 900);
        Run(1);
        animal.Clicked();
        EXPECT_TRUE(RunUntil(1, [&] { return animal.sprite->AnimationName() == trick; })) << type.Text();
        EXPECT_TRUE(ComesToShow(animal, "walk", 3.5F)) << type.Text();
        ClearWorld();
    }
}

TEST_F(SmallAnimalTest, TheArmadilloWalksUpAHillAndRollsDownIt) {
    Entity& hill = Put("hill", 1300);
    Animal& armadillo = PutAnimal("armadillo", 950);
    // It starts to roll near the top, within 80 of the hill's centre, and must be past the right
    // edge, half a width further on, when its mood is normal again.
    ASSERT_TRUE(ComesToFeel(armadillo, moods::rolling, 10));
    EXPECT_NEAR(armadillo.X(), hill.X(), 80);
    ASSERT_TRUE(ComesToFeel(armadillo, moods::normal, 5));
    EXPECT_GT(armadillo.X(), hill.X() + hill.data.width / 2);
}

TEST_F(SmallAnimalTest, TheArmadilloNapsByATree) {
    Put("tree", 1200);
    EXPECT_TRUE(ComesToFeel(PutAnimal("armadillo", 1000), moods::sleeping, 6));
}

TEST_F(SmallAnimalTest, TheArmadilloKicksABall) {
    Entity& ball = Put("beachball", 1150);
    PutAnimal("armadillo", 1000);
    EXPECT_TRUE(RunUntil(4, [&] { return ball.Y() < groundY - 100; }));
}

TEST_F(SmallAnimalTest, TheArmadilloAndTheSkunkStopToWatchTelevision) {
    for (const Name& type : {Name("armadillo"), Name("skunk")}) {
        Entity& tv = Put("tv", 1250);
        Animal& viewer = PutAnimal(type, 1150);
        tv.Clicked();
        EXPECT_TRUE(RunUntil(2, [&] { return viewer.sprite->AnimationName() == "idle" && viewer.speed.x == 0; }))
            << type.Text();
        tv.destroy = true;
        // The set is removed to show that it was what held the viewer; with it gone, the walk to
        // the right resumes.
        EXPECT_TRUE(RunUntil(2, [&] { return viewer.speed.x > 20; })) << type.Text();
        ClearWorld();
    }
}

TEST_F(SmallAnimalTest, TheTurtleRollsAwayInTheWindThroughASave) {
    PutAnimal("turtle", 600);
    Earn("wind");
    Run(3);
    SaveAndLoad();
    Run(3);
    auto& turtle = FindAnimal("turtle");
    EXPECT_EQ(turtle.mood, moods::rolling);
    // Rolling is told from walking by speed as well: it must exceed twice the maxSpeed of the
    // turtle's own actions.
    EXPECT_GT(turtle.speed.x, 2 * turtle.actions->maxSpeed);
    EXPECT_TRUE(ComesToFeel(turtle, moods::normal, 10));
}

TEST_F(SmallAnimalTest, ARollingSnailBowlsAnotherAnimalOver) {
    Animal& snail = PutAnimal("snail", 700);
    Animal& turtle = PutAnimal("turtle", 880);
    Run(0.5F);
    snail.Clicked();
    ASSERT_TRUE(RunUntil(3, [&] { return turtle.Y() < 600; }));
    Run(4);
    EXPECT_TRUE(turtle.Ground());
    // Adding 180 before the modulo puts upright in the middle of the range, so small tilts either
    // way compare alike: 359 gives 179 and 1 gives 181.
    EXPECT_NEAR(Modulo(turtle.object->Rotation() + 180, 360), 180, 3);
}

TEST_F(SmallAnimalTest, ATappedSnakeSpinsOnce) {
    Animal& snake = wakefulSnake(900);
    Run(1);
    snake.Clicked();
    // Half the turn is done 0.18 seconds after the tap, and by 0.43 it has to be complete.
    Run(0.18F);
    EXPECT_NEAR(snake.object->Rotation(), 180, 30);
    Run(0.25F);
    EXPECT_NEAR(snake.object->Rotation(), 0, 3);
}

TEST_F(SmallAnimalTest, TheSnakeTurnsFromABigAnimalAndFromARunningTelevision) {
    for (const Name& scary : {Name("lion"), Name("tv")}) {
        Animal& snake = wakefulSnake(900);
        Entity& other = Put(scary, 1070, -1);
        // The lion frightens by itself, but the television has to be running first.
        if (other.Is(classes::tv)) other.Clicked();
        EXPECT_TRUE(RunUntil(5, [&] { return snake.lookDirection == -1 && snake.persistent.frightener.Is(other); }))
            << scary.Text();
        ClearWorld();
    }
}

TEST_F(SmallAnimalTest, TheSkunkTurnsItsBackToSprayAndTheScorpionPlaysDead) {
    HoldHour(dusk);
    Animal& skunk = PutAnimal("skunk", 900);
    Animal& scorpion = PutAnimal("scorpion", 1250, -1);
    ASSERT_TRUE(RunUntil(5, [&] { return Find("stinkycloud"); }));
    EXPECT_EQ(skunk.lookDirection, -1);
    EXPECT_GT(Find("stinkycloud")->X(), skunk.X());
    EXPECT_TRUE(ComesToFeel(scorpion, moods::dead, 2));
}

TEST_F(SmallAnimalTest, ASkunkHasOneCloudAtATimeEvenAfterASave) {
    PutAnimal("skunk", 900).Clicked();
    Run(2);
    SaveAndLoad();
    // The id is copied now, since the next spray replaces this cloud and a kept pointer could
    // outlive it.
    const int first = Find("stinkycloud")->id;
    Find("skunk")->Clicked();
    Run(0.2F);
    ASSERT_EQ(Count("stinkycloud"), 1);
    EXPECT_NE(Find("stinkycloud")->id, first);
}

}  // namespace
}  // namespace qalam
