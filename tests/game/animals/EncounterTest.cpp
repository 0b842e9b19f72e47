/*
 * Puts animals near prey, enemies, plants or objects and waits for the mood, animation or movement
 * that should follow. The encounter tests run once per seed, so what they expect has to hold for
 * differing speeds and choices, and the time limits leave room for that. The bedtime tests use no
 * seeds and compare sleep with the hour. Where a test goes through a table, the world is cleared
 * or the animal destroyed between cases, so that one encounter does not disturb the next.
 */
#include <span>

#include "game/entities/Bird.h"
#include "game/entities/objects/AppleTree.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

/// An animal, what it is put before, and what it comes to show.
struct Scene {
    Name type, meets, animation;
};

/// Two parties are put near each other and left alone. Each seed gives them other speeds and other choices.
class EncounterTest : public SeededWorldFixture {
protected:
    // Plays the scenes one after another, with the animal at 700 and what it meets 450 to its
    // right, turned towards it. The trick has 15 seconds to appear, and a failure is recorded
    // without stopping the scenes that follow.
    void showsEachTrick(std::span<const Scene> scenes) {
        for (const auto& [type, meets, animation] : scenes) {
            const Animal& animal = PutAnimal(type, 700);
            Put(meets, 1150, -1);
            EXPECT_TRUE(ComesToShow(animal, animation, 15)) << type.Text() << " and " << meets.Text();
            ClearWorld();
        }
    }
};

// Range leaves out its end, so the seeds are 1 to 4, and the last argument puts the seed into the
// test's name.
INSTANTIATE_TEST_SUITE_P(Seeds, EncounterTest, testing::Range(1, 5), testing::PrintToStringParamName());

TEST_P(EncounterTest, EachShowsItsTrickToWhatItMeets) {
    constexpr Scene scenes[] = {
        {"ox", "tomato", "headbutt"},       {"peacock", "streetlamp", "tail-open"},
        {"peacock", "branch", "tail-open"}, {"peacock", "tiger", "walk-2"},
        {"raccoon", "wolf", "scared"},      {"raccoon", "pearl", "carry"},
        {"reindeer", "lavenders", "idle"},  {"skunk", "tiger", "attack"},
        {"snail", "wolf", "hidden"},        {"stork", "frog", "look-down"},
        {"tiger", "haystack", "sleep"},     {"tiger", "hill", "idle"},
        {"turtle", "tiger", "sleep"},       {"zebra", "donkey", "pose"},
        {"hoopoe", "wolf", "flight"},
    };
    showsEachTrick(scenes);
}

TEST_P(EncounterTest, HuntersClimbersAndBrowsersShowTheirTricksToo) {
    constexpr Scene scenes[] = {
        {"alligator", "gazelle", "scary"},   {"armadillo", "fox", "ball"},   {"armadillo", "hill", "roll"},
        {"bear", "lavenders", "idle"},       {"chimp", "hedgehog", "punch"}, {"gazelle", "brownblock", "headbutt"},
        {"gecko", "tree", "climb"},          {"giraffe", "tree", "idle"},    {"gorilla", "hedgehog", "toss"},
        {"gorilla", "tree", "swing"},        {"hedgehog", "fox", "scared"},  {"horse", "stump", "pose"},
        {"horse", "appletree", "headshake"}, {"lion", "gazelle", "idle2"},
    };
    showsEachTrick(scenes);
}

TEST_P(EncounterTest, TheCheetahLionFoxAndBearSprintAtPrey) {
    constexpr struct {
        Name hunter, prey;
        Hour hour;
    } hunts[] = {{"cheetah", "gazelle", 8}, {"lion", "gazelle", 23.5F}, {"fox", "desertrat", 8}, {"bear", "turtle", 8}};
    for (const auto& [type, prey, hour] : hunts) {
        // The lion hunts at 23.5 and the others at 8, so the hour is held anew before each pair is
        // put down.
        HoldHour(hour);
        const Animal& hunter = PutAnimal(type, 700);
        PutAnimal(prey, 1000, -1);
        EXPECT_TRUE(RunUntil(6, [&] { return hunter.persistent.sprintBump > 2.5F; })) << type.Text();
        ClearWorld();
    }
}

TEST_P(EncounterTest, AHorseThatMeetsAnAppleTreeShakesAnAppleDown) {
    const Animal& horse = PutAnimal("horse", 400);
    const auto& tree = dynamic_cast<const AppleTree&>(Put("appletree", 1100));
    ASSERT_TRUE(ComesToShow(horse, "headshake", 15));
    // Counted only once the headshake shows, since the tree may have dropped apples of its own
    // before.
    const int apples = Count("apple");
    EXPECT_TRUE(RunUntil(2, [&] { return Count("apple") > apples; }));
    // The tree's own apple would leave its wait over.
    EXPECT_GE(tree.appleTime, 4);
}

TEST_P(EncounterTest, HuntersSprintAtPrey) {
    HoldHour(dusk);
    for (const Name type : {Name("tiger"), Name("wolf"), Name("scorpion")}) {
        const Animal& hunter = PutAnimal(type, 700);
        PutAnimal("turtle", 1000, -1);
        EXPECT_TRUE(RunUntil(6, [&] { return hunter.persistent.sprintBump > 2.5F; })) << type.Text();
        ClearWorld();
    }
}

TEST_P(EncounterTest, ThePandaJumpsAtEveryHiveInATreeThatItWalksUnder) {
    for (const Name tree : {Name("appletree"), Name("tree"), Name("palmtree")}) {
        const Animal& panda = PutAnimal("panda", centreX - 110);
        Put(tree, centreX);
        // The tree stands first, so that the earned hive can hang in it above the panda's path.
        Earn("beehive");
        EXPECT_TRUE(RunUntil(3, [&] { return panda.Y() < groundY - 150; })) << tree.Text();
        ClearWorld();
    }
}

TEST_P(EncounterTest, ThePandaStaresAtAHiveHighInTheHomeTreeInsteadOfDozing) {
    LookAt(3290);
    const Entity& hive = Earn("beehive");
    const Animal& panda = PutAnimal("panda", hive.X() - 250);
    ASSERT_TRUE(ComesToShow(panda, "stare", 12));
    // RunUntil gives false when its condition never came true, so this demands an unbroken stare
    // for the whole eight seconds.
    EXPECT_FALSE(RunUntil(8, [&] { return panda.mood != moods::stare; }));
}

TEST_P(EncounterTest, ADozingPandaDoesNotJump) {
    const Animal& panda = PutAnimal("panda", 900);
    ASSERT_TRUE(ComesToFeel(panda, moods::sleeping, 4));
    Run(0.2F);
    Put("tree", panda.X());
    Earn("beehive");
    // The panda is already asleep before the tree and the hive appear above it. The height bound
    // is 70 here, not the 150 that proves a jump, so that a smaller hop fails too.
    EXPECT_FALSE(RunUntil(1.5F, [&] { return panda.mood != moods::sleeping || panda.Y() < groundY - 70; }));
}

TEST_P(EncounterTest, APeacockAsleepOnAPerchComesDownWhenThatIsMoved) {
    Animal& peacock = PutAnimal("peacock", 800);
    Entity& tree = Put("tree", centreX);
    ASSERT_TRUE(ComesToShow(peacock, "tail-open", 6));
    Run(0.5F);
    peacock.Nap(1, 0);
    Run(5);
    // Both must hold before the tree is moved: a peacock that was already on the ground would pass
    // the last check without coming down.
    ASSERT_EQ(peacock.mood, moods::sleeping);
    ASSERT_LT(peacock.Y(), 600);
    tree.object->Translate({400, 0});
    EXPECT_TRUE(RunUntil(4, [&] { return peacock.Y() > 650; }));
}

TEST_P(EncounterTest, TheZebraTurnsToATelevisionBehindItAndSitsAndThePeacockStands) {
    Entity& tv = Put("tv", centreX);
    const Animal& zebra = PutAnimal("zebra", centreX + 110);
    const Animal& peacock = PutAnimal("peacock", centreX - 130);
    ASSERT_TRUE(ComesToShow(zebra, "sit", 2));
    EXPECT_TRUE(zebra.Faces(tv.X()));
    EXPECT_TRUE(ComesToShow(peacock, "idle", 1));
    tv.destroy = true;
    EXPECT_TRUE(ComesToShow(zebra, "walk", 1));
    EXPECT_TRUE(ComesToShow(peacock, "walk", 1));
}

TEST_P(EncounterTest, AScorpionThatRunsAtASkunkLiesDeadUntilTheCloudHasGone) {
    HoldHour(dusk);
    PutAnimal("skunk", 900);
    const Animal& scorpion = PutAnimal("scorpion", 1250, -1);
    ASSERT_TRUE(ComesToShow(scorpion, "dead", 6));
    // Fails only if the scorpion rises while the cloud still hangs there. Rising after the cloud
    // has gone is allowed, and the next line requires it to be walking within a second.
    EXPECT_FALSE(RunUntil(4, [&] { return scorpion.mood != moods::dead && Find("stinkycloud"); }));
    EXPECT_TRUE(ComesToShow(scorpion, "walk", 1));
}

// Fleeing the stink ahead and chasing the skunk behind used to flip the tiger every other frame.
TEST_P(EncounterTest, ATigerHuntingASkunkNeverTakesBackATurnAtOnce) {
    constexpr int quickestTurnBack = updatesPerSecond / 2;
    PutAnimal("skunk", 900);
    const Animal& tiger = PutAnimal("tiger", 1200, -1);
    int facing = tiger.lookDirection;
    // Starts half a second in the past so that a first turn at update 0 is accepted: 0 - (-n) is
    // just n.
    int lastTurn = -quickestTurnBack;
    // Step sits in the loop header so that the continue below still advances the world.
    for (int update = 0; update < 8 * updatesPerSecond; ++update, Step()) {
        if (tiger.lookDirection == facing) continue;
        EXPECT_GE(update - lastTurn, quickestTurnBack) << "a turn at update " << update;
        facing = tiger.lookDirection;
        lastTurn = update;
    }
}

TEST_P(EncounterTest, TheWolfTurnsOnlyFromAFrightAheadAndRunsOffAfterwards) {
    for (const int side : {1, -1}) {
        Animal& wolf = PutAnimal("wolf", centreX);
        wolf.Frighten(&Put("pillow", centreX + 200 * static_cast<float>(side)));
        ASSERT_TRUE(ComesToShow(wolf, "scared", 1));
        // A fright on the right (1) must turn the wolf to -1; one on the left (-1) is behind it,
        // so it keeps facing 1.
        EXPECT_EQ(wolf.lookDirection, -side);
        EXPECT_TRUE(RunUntil(4, [&] { return std::abs(wolf.speed.x) > 1.2F * wolf.actions->maxSpeed; }));
        ClearWorld();
    }
}

TEST_P(EncounterTest, ATigerShotFromTheCannonFliesClearOfIt) {
    const Entity& cannon = Put("cannon", centreX);
    const Animal& tiger = PutAnimal("tiger", centreX - 200);
    ASSERT_TRUE(RunUntil(6, [&] { return tiger.Y() < 600; }));
    EXPECT_TRUE(RunUntil(2, [&] { return tiger.DistanceInX(cannon.X()) > 250; }));
}

TEST_P(EncounterTest, TheTurtleHidesEvenInTheWind) {
    const Animal& turtle = PutAnimal("turtle", 700);
    Earn("wind");
    ASSERT_TRUE(ComesToShow(turtle, "roll", 1));
    Animal& wolf = PutAnimal("wolf", 1100, -1);
    // The shell wins over rolling while the wolf is near, and the wind sets the turtle rolling
    // again once the wolf is gone.
    EXPECT_TRUE(ComesToFeel(turtle, moods::HideInShell, 5));
    wolf.destroy = true;
    EXPECT_TRUE(ComesToFeel(turtle, moods::rolling, 1.2F));
}

TEST_P(EncounterTest, AFireflyMakesTheStorkShakeItsHead) {
    const Animal& stork = PutAnimal("stork", 1100);
    PutAt("firefly", {centreX, 384});
    EXPECT_TRUE(ComesToShow(stork, "headshake", 40));
}

TEST_P(EncounterTest, TheLadybugRestsInATreeAndTheButterflySleepsThere) {
    const Entity& tree = Put("tree", 1100);
    const auto& ladybug = dynamic_cast<Bird&>(PutAt("ladybug", {centreX, 384}));
    EXPECT_TRUE(RunUntil(30, [&] { return ladybug.mood == moods::perched && ladybug.lastPerch.Is(tree); }));

    HoldHour(23);
    const auto& butterfly = dynamic_cast<Bird&>(PutAt("butterfly", {centreX, 384}));
    ASSERT_TRUE(ComesToFeel(butterfly, moods::sleeping, 15));
    EXPECT_TRUE(butterfly.lastPerch.Is(tree));
    // No ground beneath it shows that it sleeps in the tree; the last perch alone would also fit a
    // butterfly that had since landed.
    EXPECT_FALSE(butterfly.Ground());
}

TEST_P(EncounterTest, ALitLanternKeepsThoseWhoSeeItAwake) {
    Put("lantern", centreX);
    const Animal& watcher = PutAnimal("ox", centreX - 120);
    const Animal& sleeper = PutAnimal("ox", centreX + 500);
    HoldHour(23);
    Run(1);
    EXPECT_FALSE(watcher.isSleeping);
    EXPECT_TRUE(sleeper.isSleeping);
}

TEST_P(EncounterTest, TheSmellOfASkunkTurnsAWalkerBack) {
    const Animal& ox = PutAnimal("ox", 700);
    const Animal& skunk = PutAnimal("skunk", 1000, -1);
    EXPECT_TRUE(RunUntil(4, [&] { return ox.lookDirection == -1; }));
    // Still left of the skunk, so the ox turned back before passing it and not after.
    EXPECT_LT(ox.X(), skunk.X());
}

using Bedtimes = WorldFixture;

TEST_F(Bedtimes, EachSleepsAtItsOwnHoursOnly) {
    constexpr struct {
        Name type;
        Hour asleepAt, awakeAt;
    } sleepers[] = {{"ox", 23, 12},       {"peacock", 2, 12},  {"reindeer", 23, 20}, {"stork", 23, 5},
                    {"turtle", 3, 20.5F}, {"zebra", 23, 12},   {"raccoon", 12, 20},  {"tiger", 11, 19},
                    {"wolf", 17, 9},      {"scorpion", 6, 21}, {"skunk", 15, 11},    {"snail", 22, 4.5F},
                    {"hoopoe", 23, 12}};
    for (const auto& [type, asleepAt, awakeAt] : sleepers) {
        SCOPED_TRACE(type.Text());
        for (const Hour hour : {asleepAt, awakeAt}) {
            HoldHour(hour);
            Animal& animal = PutAnimal(type, centreX);
            Run(2);
            // The hour is one of the two table values, copied unchanged, so comparing for equality
            // is exact here.
            EXPECT_EQ(animal.isSleeping, hour == asleepAt) << "at " << hour;
            animal.destroy = true;
        }
    }
}

TEST_F(Bedtimes, ATappedZebraPosesEveryTime) {
    Animal& zebra = PutAnimal("zebra", centreX);
    for (int tap = 0; tap < 2; ++tap) {
        Run(1);
        TapOn(zebra);
        EXPECT_TRUE(ComesToShow(zebra, "pose", 1));
        // The pose has to give way to walking before the second tap, or the next check could see
        // the first pose.
        EXPECT_TRUE(ComesToShow(zebra, "walk", 3));
    }
}

TEST_F(Bedtimes, ATapOnASleeperOnlyWakesIt) {
    constexpr struct {
        Name type;
        Hour asleepAt;
    } sleepers[] = {{"ox", 23},    {"peacock", 23}, {"reindeer", 23}, {"scorpion", 8}, {"skunk", 14},
                    {"snail", 23}, {"snake", 12},   {"turtle", 23},   {"zebra", 23}};
    for (const auto& [type, asleepAt] : sleepers) {
        SCOPED_TRACE(type.Text());
        HoldHour(asleepAt);
        Animal& animal = PutAnimal(type, centreX);
        Run(2);
        ASSERT_TRUE(animal.isSleeping);
        animal.Clicked();
        // A trick is any mood but normal, any animation but sleep and walk, or a rotation beyond
        // 10 either way, which catches a trick done by turning the whole animal.
        const auto doesATrick = [&] {
            const Name shown = animal.sprite->AnimationName();
            return animal.mood != moods::normal || (shown != "sleep" && shown != "walk") ||
                   std::abs(animal.object->Rotation()) > 10;
        };
        EXPECT_FALSE(RunUntil(1.5F, doesATrick));
        // The held hour is still bedtime, so the woken animal must drop off again, at most 2.5
        // seconds after the tap.
        EXPECT_TRUE(RunUntil(1, [&] { return animal.isSleeping; }));
        animal.destroy = true;
    }
}

}  // namespace
}  // namespace qalam
