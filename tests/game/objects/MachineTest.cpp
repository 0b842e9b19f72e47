/*
 * Checks the machines that take hold of animals: the cage, the hamster wheel and the lift. Most
 * tests let a gecko be caught, advance time to just before and just after an expected change, and
 * compare the animal's persistent state with the machine's mood. Saves, removals and taps are put
 * in midway, because a captive must be let go properly however its stay ends.
 */
#include "ObjectFixture.h"

namespace qalam {
namespace {

class Machines : public ObjectFixture {
protected:
    /// Lets a gecko walk into a new cage or wheel.
    Animal& trap(const Name& machine) {
        Put(machine, centreX);
        Animal& gecko = PutAnimal("gecko", centreX - 120);
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value. A
        // failure is reported, and the test goes on with an uncaught gecko.
        EXPECT_TRUE(RunUntil(4, [&] { return gecko.persistent.IsCaged; })) << machine.Text();
        return gecko;
    }

    static bool isFree(const Animal& animal) {
        // The right to sleep is part of freedom, because the wheel takes it away and has to give
        // it back.
        return !animal.persistent.IsCaged && !animal.carrier && animal.persistent.canSleep;
    }
};

TEST_F(Machines, TheCageHoldsASleeperForFiveSecondsThroughFrightAndSave) {
    Animal& gecko = trap("cage");
    Run(1);
    gecko.Frighten();
    Run(1);
    SaveAndLoad();
    // Makes 1 + 1 + 2.8 = 4.8 seconds in the cage, just under five. Two more make 6.8, so a hold
    // that began anew at the load would fail below.
    Run(2.8F);
    const Animal& loaded = FindAnimal("gecko");
    EXPECT_TRUE(loaded.persistent.IsCaged && loaded.isSleeping);
    EXPECT_NEAR(loaded.X(), centreX, 2);
    Run(2);
    EXPECT_TRUE(isFree(loaded));
    EXPECT_GT(loaded.DistanceInX(centreX), 100);
}

TEST_F(Machines, ATapOpensTheCageWhichThenPausesBeforeItTakesAnother) {
    const Animal& first = trap("cage");
    Tap(OnScreen(Find("cage")->Position() - Vec2{0, 40}));
    EXPECT_TRUE(isFree(first));
    Run(1.5F);
    Animal& second = PutAnimal("gecko", centreX);
    // Keeps the second gecko inside the cage's reach, so that only the pause can delay its
    // capture. It must be free 1.5 + 1.3 = 2.8 seconds after the tap and caught by 3.2.
    second.persistent.canWalk = false;
    Run(1.3F);
    EXPECT_FALSE(second.persistent.IsCaged);
    Run(0.4F);
    EXPECT_TRUE(second.persistent.IsCaged);
}

TEST_F(Machines, TheWheelRunsASmallAnimalUpToSpeedAndLetsItGo) {
    trap("hamsterwheel");
    Run(3);
    SaveAndLoad();
    Run(2);
    const Animal& gecko = FindAnimal("gecko");
    const Entity& wheel = *Find("hamsterwheel");
    EXPECT_TRUE(gecko.IsNear(wheel, {2, 2}));
    EXPECT_FALSE(gecko.persistent.canSleep);
    EXPECT_NEAR(gecko.sprite->State().speed, 4, 0.01F);
    EXPECT_NEAR(wheel.sprite->State().speed, -0.8F, 0.01F);
    // Brings the run to 3 + 2 + 5 = 10 seconds, with the gecko still held. At 13 it must be free
    // and the wheel off.
    Run(5);
    EXPECT_TRUE(gecko.persistent.IsCaged);
    Run(3);
    EXPECT_TRUE(isFree(gecko));
    EXPECT_EQ(wheel.mood, moods::off);
}

TEST_F(Machines, TheWheelTakesNeitherTheBigNorThoseCagedElsewhere) {
    const Animal& gecko = trap("cage");
    // Stands in the same place as the cage, so the gecko is within its reach but already has a
    // carrier.
    const Entity& wheel = Put("hamsterwheel", centreX);
    Put("hamsterwheel", 1400);
    const Animal& zebra = PutAnimal("zebra", 1300);
    Run(3);
    EXPECT_TRUE(isFree(zebra));
    EXPECT_TRUE(gecko.carrier.Is(*Find("cage")));
    EXPECT_EQ(wheel.mood, moods::off);
}

TEST_F(Machines, EitherSideMayGoAtAnyMoment) {
    for (const Name machine : {Name("cage"), Name("hamsterwheel")}) {
        Animal& first = trap(machine);
        Run(2);
        // Losing the captive must free the machine almost at once: the next gecko has to be caught
        // within 0.3 seconds, without the pause that follows a tap.
        first.destroy = true;
        const Animal& second = PutAnimal("gecko", centreX);
        Run(0.3F);
        EXPECT_TRUE(second.persistent.IsCaged) << machine.Text();

        Find(machine)->destroy = true;
        Run(3);
        EXPECT_TRUE(isFree(second)) << machine.Text();
        EXPECT_GT(second.DistanceInX(centreX), 60) << machine.Text();
        ClearWorld();
    }
}

TEST_F(Machines, ASaveThatHasLostTheMachineLeavesNobodyCagedOrSleepless) {
    for (const std::string machine : {"cage", "hamsterwheel"}) {
        trap(Name(machine));
        std::string saved = SavedWorld();
        // Renames the first quoted occurrence in the saved text. The + 1 skips the opening quote,
        // so both quotes stay and the text can still be parsed.
        LoadWorld(saved.replace(saved.find('"' + machine + '"') + 1, machine.size(), "none"));
        EXPECT_TRUE(isFree(FindAnimal("gecko"))) << machine;
        ClearWorld();
    }
}

TEST_F(Machines, TheLiftCarriesToTheTopWhoeverStepsOnEvenOutOfSight) {
    for (const auto& [type, x] :
         {std::pair<Name, float>{Name("zebra"), centreX}, {Name("hedgehog"), centreX}, {Name("gecko"), 2400}}) {
        const Entity& lift = Put("lift", x);
        // The animal comes only once the lift is down, so that it can step on from the ground.
        ASSERT_TRUE(ComesToFeel(lift, moods::down, 4.5F));
        const Animal& animal = PutAnimal(type, x - 170);
        EXPECT_TRUE(RunUntil(8, [&] { return animal.Ground() == &lift && Height(animal) > 160; })) << type.Text();
        ClearWorld();
    }
}

TEST_F(Machines, TheLiftAnswersATapOnlyWhenDownAndFinishesItsRoundAfterALoad) {
    Put("lift", centreX);
    Run(3);
    // The lift is on its way down, so this call must change nothing. The same round then ends
    // after the load.
    Find("lift")->Clicked();
    EXPECT_EQ(Find("lift")->mood, moods::goingdown);
    SaveAndLoad();
    const Entity& lift = *Find("lift");
    Run(2.2F);
    EXPECT_EQ(lift.mood, moods::down);
    // Counted with the lift at rest below, so the ride that the tap starts must add no sound.
    const int sounds = TimesPlayed("lift");
    Tap(OnScreen(lift.Position() + Vec2{0, 65}));
    Run(2.2F);
    EXPECT_EQ(lift.mood, moods::up);
    EXPECT_EQ(TimesPlayed("lift"), sounds);
}

}  // namespace
}  // namespace qalam
