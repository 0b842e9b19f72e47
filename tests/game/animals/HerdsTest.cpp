/*
 * Plays short scenes in which larger animals meet things, other animals, taps and nightfall, and
 * checks that each reacts in time and then returns to normal. Many tests run a table of cases,
 * calling startAfresh before each so that nothing from the last case interferes. Reactions are
 * read from the animation, the mood, the position or the body type, with time limits that often
 * bracket a duration from both sides. Tests that save halfway look their animals up again before
 * going on.
 */
#include "game/entities/objects/AppleTree.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class Herds : public WorldFixture {
protected:
    // Compares only the two end points: an animal that walks 50 to the right and 50 back has
    // covered 0.
    float distanceCovered(const Entity& entity, float seconds) {
        const float start = entity.X();
        Run(seconds);
        return entity.DistanceInX(start);
    }
    // Replaces the world with an empty one at a fixed morning hour. Take new references to
    // entities after the call, as the tests here do.
    void startAfresh() {
        LoadWorld(R"({"time": 8, "entities": []})");
        HoldHour(8);
    }
};

TEST_F(Herds, EachStopsForWhatItLikesAndThenWalksOn) {
    const struct {
        Name animal, thing, animation;
        float x;
    } cases[] = {
        {"gazelle", "jasmine", "idle", 1300},  {"reindeer", "jasmine", "idle", 1350}, {"giraffe", "tree", "idle", 1000},
        {"giraffe", "palmtree", "idle", 1000}, {"stork", "cake", "idle", 1000},       {"tiger", "cake", "idle", 1000},
        {"tiger", "tree", "sleep", 1000},      {"tiger", "pillow", "sleep", 1000},    {"tiger", "hill", "idle", 1100},
        {"stork", "snail", "look-down", 1000}, {"horse", "stump", "pose", 1100},      {"horse", "zebra", "pose", 1200},
    };
    for (const auto& scene : cases) {
        SCOPED_TRACE(std::string(scene.animal.Text()) + " at " + std::string(scene.thing.Text()));
        startAfresh();
        Animal& animal = PutAnimal(scene.animal, 700);
        // The thing faces left, towards the animal coming from 700, which matters for partners
        // such as the snail and the zebra.
        Put(scene.thing, scene.x, -1);
        EXPECT_TRUE(ComesToShow(animal, scene.animation, 12));
        // The pose must last a moment, so an animation that only flashes by does not pass.
        Run(0.2F);
        EXPECT_EQ(animal.sprite->AnimationName(), scene.animation);
        EXPECT_TRUE(ComesToShow(animal, "walk", 6));
        // The walk animation alone does not prove movement, so the speed is checked as well, in
        // either direction.
        EXPECT_TRUE(RunUntil(6, [&] { return std::abs(animal.speed.x) > 50; }));
    }
}

TEST_F(Herds, EachAnswersATap) {
    const struct {
        Name type, animation;
    } cases[] = {{"giraffe", "dance"},  {"gorilla", "swing"},     {"horse", "pose"},
                 {"ox", "headbutt"},    {"reindeer", "headbutt"}, {"peacock", "walk-2"},
                 {"raccoon", "scared"}, {"tiger", "scared"},      {"wolf", "scared"}};
    for (const auto& [type, animation] : cases) {
        SCOPED_TRACE(type.Text());
        startAfresh();
        Animal& animal = PutAnimal(type, 1000);
        Run(1);
        TapOn(animal);
        EXPECT_TRUE(ComesToShow(animal, animation, 1));
        EXPECT_TRUE(ComesToShow(animal, "walk", 6));
    }
}

TEST_F(Herds, HornsAndFeetSendThingsFlying) {
    const struct {
        Name type, thingType;
    } cases[] = {
        {"gazelle", "brownblock"}, {"reindeer", "brownblock"}, {"ox", "brownblock"}, {"ox", "redblock"}, {"ox", "ruby"},
        {"stork", "beachball"},    {"tiger", "beachball"}};
    for (const auto& [type, thingType] : cases) {
        SCOPED_TRACE(std::string(type.Text()) + " at " + std::string(thingType.Text()));
        startAfresh();
        PutAnimal(type, 700);
        Entity& thing = Put(thingType, 1100);
        // Lets the thing settle first, because its resting height is the base for the next check.
        Run(0.5F);
        const float restingY = thing.Y();
        // Y grows downwards: a thing resting at 800 counts as sent flying once it is above 785.
        // The check after it keeps the throw from reaching higher than 100.
        EXPECT_TRUE(RunUntil(8, [&] { return thing.Y() < restingY - 15; }));
        EXPECT_FALSE(RunUntil(2, [&] { return thing.Y() < 100; }));
    }
}

TEST_F(Herds, TheOxChargesAtRedAndCalmsDownWithoutIt) {
    Animal& ox = PutAnimal("ox", 700);
    Entity& red = Put("redblock", 1200);
    ASSERT_TRUE(ComesToFeel(ox, moods::angry, 6));
    ASSERT_TRUE(ComesToShow(ox, "headbutt", 6));
    EXPECT_GT(ox.speed.x, 120);
    red.destroy = true;
    // Brackets the calming time: the ox stays angry for at least 0.9 seconds after the red is gone
    // and is normal again by about 1.1.
    EXPECT_FALSE(ComesToFeel(ox, moods::normal, 0.9F));
    EXPECT_TRUE(ComesToFeel(ox, moods::normal, 0.2F));
}

TEST_F(Herds, AFrightMakesTheGazelleBoltAndABugMakesTheTallShakeTheirHeads) {
    Animal& gazelle = PutAnimal("gazelle", 900);
    Run(1);
    TapOn(gazelle);
    // More than 400 in two seconds means an average above 200 per second, without turning back.
    EXPECT_GT(distanceCovered(gazelle, 2), 400);
    for (const Name type : {Name("giraffe"), Name("stork")}) {
        startAfresh();
        Animal& animal = PutAnimal(type, 900);
        Entity& bug = PutAt("wasp", {1500, 200});
        // The fright is triggered directly, with the wasp as its cause, so the test does not
        // depend on the bug flying near.
        animal.Frighten(&bug);
        EXPECT_TRUE(ComesToShow(animal, "headshake", 1));
        bug.destroy = true;
        Step(2);
        EXPECT_GT(animal.persistent.sprintBump, 3);
    }
}

TEST_F(Herds, TheGiraffeAndTheWolfDanceToTheRadio) {
    Entity& radio = Put("radio", 1000);
    Animal& giraffe = PutAnimal("giraffe", 850);
    Animal& wolf = PutAnimal("wolf", 1100);
    Step(2);
    // The radio may already be on by itself, in which case it needs no tap.
    if (radio.mood != moods::on) TapOn(radio);
    EXPECT_TRUE(ComesToShow(giraffe, "dance", 6));
    EXPECT_TRUE(ComesToShow(wolf, "dance", 6));
    radio.destroy = true;
    EXPECT_TRUE(ComesToShow(wolf, "walk", 1));
}

TEST_F(Herds, TheHorseShakesDownOnlyAnAppleThatIsNearlyRipe) {
    // Each pair gives the apple time set during the shaking and the apples expected: 3 brings one
    // down, 9 brings none.
    for (const auto& [wait, apples] : {std::pair{3.0F, 1}, {9.0F, 0}}) {
        startAfresh();
        Animal& horse = PutAnimal("horse", 800);
        auto& tree = dynamic_cast<AppleTree&>(Put("appletree", 1000));
        ASSERT_TRUE(ComesToShow(horse, "headshake", 6));
        tree.appleTime = wait;
        EXPECT_EQ(RunUntil(1.5F, [&] { return Count("apple") > 0; }), apples == 1);
        // Starting from 3, the time can only be 4 or more if it was set anew when the apple fell;
        // starting from 9, it must not have been cut short.
        EXPECT_GE(tree.appleTime, 4);
        EXPECT_TRUE(ComesToShow(horse, "walk", 1));
    }
}

TEST_F(Herds, TheHorseJumpsOntoAStumpAndPosesOnTopOfIt) {
    Animal& horse = PutAnimal("horse", 700);
    Entity& stump = Put("stump", 1100);
    ASSERT_TRUE(ComesToFeel(horse, moods::stand, 8));
    Run(0.5F);
    EXPECT_EQ(horse.Ground(), &stump);
}

TEST_F(Herds, TheHorseTurnsToATelevisionBehindItAndSitsDown) {
    Animal& horse = PutAnimal("horse", 1000);
    Entity& tv = Put("tv", 800);
    ASSERT_TRUE(ComesToShow(horse, "sit", 6));
    // The horse starts out looking right with the television at its left, so facing it proves that
    // it turned round.
    EXPECT_TRUE(horse.Faces(tv.X()));
    tv.destroy = true;
    EXPECT_TRUE(ComesToShow(horse, "walk", 1));
}

TEST_F(Herds, TheHorseNeighsOncePerTap) {
    Animal& horse = PutAnimal("horse", 900);
    // TimesPlayed keeps counting through both rounds, so the second tap must bring the total to 2.
    // The four seconds leave room for an unwanted repeat to show up.
    for (const int neighs : {1, 2}) {
        TapOn(horse);
        Run(4);
        EXPECT_EQ(TimesPlayed("horse"), neighs);
    }
}

TEST_F(Herds, ThePandaDozesByTurnsAndATapDoesNotRouseIt) {
    Animal& panda = PutAnimal("panda", 900);
    // The first doze begins between 2.9 and 3.1 seconds after the start.
    EXPECT_FALSE(ComesToFeel(panda, moods::sleeping, 2.9F));
    ASSERT_TRUE(ComesToFeel(panda, moods::sleeping, 0.2F));
    TapOn(panda);
    EXPECT_LT(distanceCovered(panda, 1.5F), 3);
    EXPECT_TRUE(panda.isSleeping);
    EXPECT_TRUE(ComesToFeel(panda, moods::normal, 4));
}

TEST_F(Herds, ThePandaJumpsForALowHiveAndStaresAtAHighOne) {
    Animal& jumper = PutAnimal("panda", 930);
    Put("palmtree", centreX);
    Earn("beehive");
    // Being more than 150 above the ground line can only come from a jump, as the panda otherwise
    // walks.
    EXPECT_TRUE(RunUntil(3, [&] { return jumper.Y() < groundY - 150; }));

    startAfresh();
    Animal& gazer = PutAnimal("panda", 900);
    Entity& hive = PutAt("beehive", {1020, 300});
    ASSERT_TRUE(ComesToShow(gazer, "stare", 6));
    // Eight seconds with hardly any movement and an unchanged mood show that the stare lasts while
    // the hive is there; removing it must end the stare almost at once.
    EXPECT_LT(distanceCovered(gazer, 8), 30);
    EXPECT_EQ(gazer.mood, moods::stare);
    hive.destroy = true;
    EXPECT_TRUE(ComesToFeel(gazer, moods::normal, 0.1F));
}

TEST_F(Herds, TheStorkLooksDownOnceInItsLife) {
    Animal& stork = PutAnimal("stork", 900);
    Put("snail", 1100, -1);
    ASSERT_TRUE(ComesToFeel(stork, moods::lookDown, 6));
    ASSERT_TRUE(ComesToFeel(stork, moods::normal, 2.1F));
    SaveAndLoad();
    Animal& restored = *Animal::From(*Find("stork"));
    // Puts the new snail 150 ahead whichever way the stork looks, facing it: a stork at 900
    // looking left gets one at 750 looking right. The scene thus matches the first, and only the
    // remembered visit can prevent another look.
    Put("snail", restored.X() + restored.Forward({150, 0}).x, -restored.lookDirection);
    EXPECT_FALSE(ComesToFeel(restored, moods::lookDown, 6));
}

TEST_F(Herds, TheTigerStopsRoaringWhenItsHillGoes) {
    Animal& tiger = PutAnimal("tiger", 700);
    Entity& hill = Put("hill", 1100);
    ASSERT_TRUE(ComesToShow(tiger, "idle", 12));
    // The tiger has to stop at the hill itself, so that its removal is what ends the pose.
    EXPECT_LT(tiger.DistanceInX(hill.X()), 70);
    hill.destroy = true;
    EXPECT_TRUE(ComesToShow(tiger, "walk", 0.5F));
}

TEST_F(Herds, ThePeacocksFanTurnsAWolfAway) {
    Animal& peacock = PutAnimal("peacock", 900);
    Animal& wolf = PutAnimal("wolf", 1300, -1);
    ASSERT_TRUE(ComesToFeel(peacock, moods::scared, 6));
    // The wolf starts at the right, looking towards the peacock, so facing away means it has
    // turned.
    EXPECT_TRUE(RunUntil(0.5F, [&] { return wolf.FacesAwayFrom(peacock.X()); }));
}

// Perches

bool isFree(const Entity& entity) {
    // Free means moved by ordinary physics: a dynamic, solid body that nobody carries. An animal
    // let go with one of these left unrestored would fail here.
    return entity.body->Type() == BodyType::dynamic && !entity.body->IsSensor() && !entity.carrier;
}

bool isAloft(const Entity& entity) {
    // Gravity does not act on a kinematic body, which is how a climber stays up on its perch.
    return entity.body->Type() == BodyType::kinematic;
}

TEST_F(Herds, ThePeacockAndTheGorillaVisitATreeOnceAndStayUpThroughASave) {
    for (const Name type : {Name("peacock"), Name("gorilla")}) {
        SCOPED_TRACE(type.Text());
        startAfresh();
        Animal& animal = PutAnimal(type, 750);
        Put("palmtree", 1000);
        ASSERT_TRUE(RunUntil(6, [&] { return isAloft(animal); }));
        Run(1);
        const Vec2 place = animal.Position();
        EXPECT_NEAR(place.x, 1000, 30);
        EXPECT_LT(place.y, 600);

        SaveAndLoad();
        Animal& restored = *Animal::From(*Find(type));
        Run(1);
        // The perch must be restored to within one unit, a second after loading, so the animal
        // neither falls nor climbs anew.
        EXPECT_LT((restored.Position() - place).Length(), 1);
        EXPECT_TRUE(RunUntil(5, [&] { return isFree(restored) && restored.Ground(); }));
        // The tree is still standing, so staying down for five seconds shows that the visit is
        // remembered across the save.
        EXPECT_FALSE(RunUntil(5, [&] { return isAloft(restored); }));
        EXPECT_EQ(restored.sprite->AnimationName(), Name("walk"));
    }
}

TEST_F(Herds, WhoeverLosesItsPerchOnTheWayUpOrOnTopComesDownAndWalksOn) {
    for (const Name type : {Name("peacock"), Name("gorilla")}) {
        // Three ways to lose a perch: the tree vanishes 0.2 seconds into the climb, vanishes after
        // a full second, or stays in the world but is moved away.
        for (const auto& [delay, removed] : {std::pair{0.2F, true}, {1.0F, true}, {1.0F, false}}) {
            SCOPED_TRACE(std::string(type.Text()) + " after " + std::to_string(delay));
            startAfresh();
            Animal& animal = PutAnimal(type, 750);
            Entity& tree = Put("palmtree", 1000);
            // An animal on the ground has its centre one radius above the ground line, so 10 more
            // means it has left it: with ground at 900 and radius 50, below 840.
            ASSERT_TRUE(RunUntil(6, [&] { return animal.Y() < groundY - animal.Radius() - 10; }));
            Run(delay);
            tree.destroy = removed;
            // The shift happens in all three cases, but it only matters by itself where the tree
            // is not destroyed.
            tree.object->Translate({600, 0});
            EXPECT_TRUE(RunUntil(0.1F, [&] { return isFree(animal); }));
            Run(2);
            EXPECT_NEAR(animal.Y(), groundY - animal.Radius(), 5);
            EXPECT_EQ(animal.sprite->AnimationName(), Name("walk"));
        }
    }
}

TEST_F(Herds, TheGorillaHurlsAnAnimalForwardsAndLetsGoOfItIfInterrupted) {
    for (const Name type : {Name("hedgehog"), Name("gazelle"), Name("zebra"), Name("giraffe")}) {
        SCOPED_TRACE(type.Text());
        startAfresh();
        PutAnimal("gorilla", 800);
        Animal& victim = PutAnimal(type, 1100, -1);
        ASSERT_TRUE(RunUntil(8, [&] { return victim.Y() < 550; }));
        // The victim was walking left towards the gorilla, so a positive speed shows that it was
        // thrown back the way it came.
        EXPECT_GT(victim.speed.x, 0);
        EXPECT_TRUE(isFree(victim));
    }
    startAfresh();
    Animal& gorilla = PutAnimal("gorilla", 800);
    Animal& victim = PutAnimal("gazelle", 1100, -1);
    ASSERT_TRUE(ComesToShow(gorilla, "toss", 6));
    // Nightfall interrupts the toss while the victim is still held; it must get its dynamic, solid
    // body back.
    HoldHour(23);
    Run(2);
    EXPECT_TRUE(isFree(victim));
}

// Gems

TEST_F(Herds, TheRaccoonCarriesEveryKindOfGemHomeFearlessly) {
    for (const Name type : {Name("ruby"), Name("emerald"), Name("pearl"), Name("turquoise")}) {
        SCOPED_TRACE(type.Text());
        startAfresh();
        Animal& raccoon = PutAnimal("raccoon", 3200, -1);
        // A Ref is needed here because the gem disappears at the end of the trip, and a plain
        // reference could not be tested for that.
        const Ref<> gem = Put(type, 2900);
        ASSERT_TRUE(ComesToFeel(raccoon, moods::staring, 6));
        ASSERT_TRUE(ComesToFeel(raccoon, moods::carrying, 4));
        // Neither a tap, which scares a raccoon at other times, nor the change to noon may make it
        // drop the gem.
        raccoon.Clicked();
        HoldHour(12);
        // Stops on success or on a lost gem alike, so the next check tells the two apart: the gem
        // must be gone, not dropped.
        EXPECT_TRUE(RunUntil(15, [&] { return !gem || raccoon.mood != moods::carrying; }));
        EXPECT_FALSE(gem);
        EXPECT_NEAR(raccoon.X(), 3900, 51);
        EXPECT_TRUE(ComesToFeel(raccoon, moods::sleeping, 1));
    }
}

TEST_F(Herds, AGemStaysInThePawsThroughASaveAndFallsWhenTheRaccoonGoes) {
    Animal& raccoon = PutAnimal("raccoon", 900);
    Put("emerald", 1100);
    ASSERT_TRUE(ComesToFeel(raccoon, moods::carrying, 6));
    SaveAndLoad();
    Run(2);
    // Looked up again because the world was loaded anew; the same gem is then followed through the
    // raccoon's removal.
    Entity& gem = *Find("emerald");
    EXPECT_TRUE(gem.IsNear(*Find("raccoon"), {15, 15}));
    Find("raccoon")->destroy = true;
    Run(2);
    // Without its carrier the gem must become an ordinary body again, or it would hang in the air
    // instead of landing.
    EXPECT_TRUE(isFree(gem));
    EXPECT_NEAR(gem.Y(), groundY - 20, 10);
}

}  // namespace
}  // namespace qalam
