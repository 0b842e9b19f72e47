/*
 * Earns things that act on the whole world, such as a time of day, a moon phase, a nap, weather or
 * a quake, and checks both the effect and what is left once it is over. The usual course is to set
 * the hour or the scene, call Earn, run time, and read the game's clock, sky, wind or ground.
 * RunUntil serves two ways: expected true, it waits for an event; expected false, it shows that a
 * limit held all along.
 */
#include "game/Background.h"
#include "game/Camera.h"
#include "game/Level.h"
#include "game/TimeOfDay.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

class Commands : public WorldFixture {
protected:
    Hour hour() { return GetGame().GetTimeOfDay().currentTime; }
    Sky& sky() { return GetGame().GetBackground().sky; }
    float groundLift() { return GetGame().GetLevel().GroundLift(); }

    // This also returns true when no target is set at all, so a command has to be earned first.
    bool clockArrives() {
        return RunUntil(12, [this] { return GetGame().GetTimeOfDay().timeTarget == TimeOfDay::noTarget; });
    }
};

TEST_F(Commands, ATimeOfDayRacesTheClockToItsNextHour) {
    struct Target {
        Name type;
        Hour hour;
    };
    for (const auto& [type, target] :
         {Target{"morning", 6}, {"noon", 12}, {"sunset", 18}, {"night", 21}, {"darkness", 0}}) {
        // Counted from 8, noon, sunset and night come on the same day, while darkness and morning
        // lie at midnight and beyond.
        SetHour(8);
        Earn(type);
        EXPECT_TRUE(clockArrives());
        EXPECT_NEAR(hour(), target, 0.1) << type.Text();
        EXPECT_TRUE(GetGame().GetEntities().empty());
    }
}

TEST_F(Commands, TheMoonTakesTheEarnedPhaseAtTheNextDusk) {
    struct Moon {
        Name type;
        int phase;
    };
    for (const auto& [type, phase] : {Moon{"crescentmoon", 4}, {"fullmoon", 0}}) {
        // At 21 the day's dusk at 18 has passed, so the clock must run on to that of the next day.
        SetHour(21);
        Earn(type);
        ASSERT_TRUE(clockArrives());
        EXPECT_NEAR(hour(), 18, 0.1);
        Run(9);
        EXPECT_EQ(sky().MoonPhase(), phase);
    }
}

TEST_F(Commands, AnEclipseEarnedInTheAfternoonDarkensTheNextNoon) {
    SetHour(14);
    Earn("eclipse");
    EXPECT_TRUE(RunUntil(20, [this] { return sky().Brightness() < 0.51F; }));
    EXPECT_NEAR(hour(), 13, 0.1);
    EXPECT_FALSE(Find("eclipse"));
}

TEST_F(Commands, ANapSendsEachAnimalToSleepInItsOwnTime) {
    const Animal& lion = PutAnimal("lion", 600);
    const Animal& donkey = PutAnimal("donkey", 2400);
    Earn("nap");
    Run(1.05F);
    EXPECT_TRUE(lion.isSleeping && donkey.isSleeping);
    EXPECT_NE(lion.persistent.napTime, donkey.persistent.napTime);
    Run(3.1F);
    EXPECT_FALSE(lion.isSleeping || donkey.isSleeping);
}

TEST_F(Commands, WeatherLastsItsTimeAcrossASaveAndThenClears) {
    for (const Name type : std::array<Name, 5>{"rain", "storm", "fog", "cloud", "lightning"}) {
        // A copy, so that the record can still be read after the load and once the entity has
        // gone.
        const BlockType record = Earn(type).data;
        Run(record.weatherTime - 1);
        SaveAndLoad();
        EXPECT_EQ(GetGame().GetWeather(), record.weatherType);
        // This brings the total to 0.2 seconds past weatherTime, with the save one second before
        // the end.
        Run(1.2F);
        EXPECT_EQ(GetGame().GetWeather(), weathers::clear) << type.Text();
        EXPECT_FALSE(Find(type));
    }
}

TEST_F(Commands, AGustRaisesTheWindUntilItEnds) {
    Earn("wind");
    Run(9);
    EXPECT_GT(GetGame().GetBackground().CurrentWind(), 7);
    Run(20);
    EXPECT_LT(GetGame().GetBackground().CurrentWind(), 3);
}

TEST_F(Commands, AGustRollsTheTurtleUntilItEndsAlsoAcrossASave) {
    PutAnimal("turtle", 600);
    Earn("wind");
    Run(2);
    SaveAndLoad();
    Run(2);
    EXPECT_EQ(Find("turtle")->mood, moods::rolling);
    Run(6.2F);
    EXPECT_EQ(Find("turtle")->mood, moods::normal);
}

TEST_F(Commands, AQuakeOrAWeightLeavesTheWorldAsItWasHoweverItEnds) {
    for (const Name type : std::array<Name, 2>{"earthquake", "weight"}) {
        for (const bool cutShort : {false, true}) {
            SCOPED_TRACE(std::string(type.Text()) + (cutShort ? ", cut short" : ""));
            LoadWorld(R"({"time": 8, "entities": []})");
            const Animal& zebra = PutAnimal("zebra", 900);
            const Entity& block = Put("redblock", 1500);
            const Entity& restless = Put("redblock", 1800);
            // This block may not sleep to begin with, so it shows that the end of a tremor
            // restores each body's own setting instead of allowing sleep to all.
            restless.body->SetSleepingAllowed(false);

            Entity& tremor = Earn(type);
            ASSERT_TRUE(RunUntil(3, [this] { return groundLift() > 50; }));
            EXPECT_TRUE(zebra.persistent.IsFrightened);
            // Cut short, the tremor goes while the ground is still raised, and the world must come
            // out the same as after a full run.
            tremor.destroy = cutShort;
            EXPECT_FALSE(RunUntil(7.1F, [this] { return groundLift() < 0 || groundLift() > 105; }));

            EXPECT_FALSE(Find(type));
            EXPECT_EQ(groundLift(), 0);
            EXPECT_EQ(GetGame().GetCamera().YOffset(), 0);
            EXPECT_TRUE(zebra.persistent.canSleep);
            EXPECT_TRUE(block.body->IsSleepingAllowed());
            EXPECT_FALSE(restless.body->IsSleepingAllowed());
        }
    }
}

TEST_F(Commands, NothingIsShakenThroughTheGroundAndAWeldedTowerStands) {
    Entity* top = nullptr;
    for (int storey = 0; storey < 3; ++storey) {
        // Each block starts with a gap of 10 to fall: the first is measured from groundY - 40, the
        // others from one block height above the block below.
        top = &PutAt("brownblock", {1000, (top ? top->Y() - top->data.height : groundY - 40) - 10});
        top->Dropped();
    }
    Run(1);
    const Vec2 towerTop = top->Position();
    const std::array<const Entity*, 4> things{&Put("pearl", 700), &Put("egg", 1300), &Put("redblock", 1600),
                                              &PutAnimal("gecko", 2200)};
    for (const Name type : std::array<Name, 2>{"earthquake", "weight"}) {
        Earn(type);
        Run(10);
        EXPECT_LT((top->Position() - towerTop).Length(), 2) << type.Text();
        // Y grows downwards, so a centre at or beyond groundY would mean that the thing had sunk
        // into the ground.
        for (const Entity* thing : things) EXPECT_LT(thing->Y(), groundY) << thing->type.Text() << ", " << type.Text();
    }
}

}  // namespace
}  // namespace qalam
