/*
 * Checks toys, devices and things that change with the hour, by what they sound like, which mood
 * they are in and how they look. Sounds are compared as differences or totals of a running tally,
 * and the hour is held still so that day and night behaviour can be told apart. Several waits are
 * chosen just inside or just outside a device's turn, so changing a duration in the game means
 * changing the numbers here as well.
 */
#include "ObjectFixture.h"
#include "game/entities/objects/Shade.h"

namespace qalam {
namespace {

class Toys : public ObjectFixture {
protected:
    /// The lengths in seconds of the turns that it spends on and not on, up to the last change.
    std::vector<float> turnLengths(const Entity& device, float seconds) {
        ComesToFeel(device, moods::on, 0.1F);
        std::vector<float> turns{0};
        bool wasOn = true;
        for (int update = 0; update < static_cast<int>(seconds * updatesPerSecond); ++update) {
            Step();
            // The exchange stores the new state and returns the old one, so the two differ only in
            // the update where the device changes. The time of that update counts towards the new
            // turn.
            if (std::exchange(wasOn, device.mood == moods::on) != (device.mood == moods::on)) turns.push_back(0);
            turns.back() += updateStep;
        }
        // The last turn was cut off by the end of the measurement, so its length means nothing. A
        // device on for 3 seconds, off for 5 and then on again gives {3, 5}.
        turns.pop_back();
        return turns;
    }
};

TEST_F(Toys, TheyAnswerToTheRightAnimalsAndToTaps) {
    struct Case {
        Name toy;
        Name animal;
        bool sounds;
        bool answersTap;
    };
    const Case cases[] = {{"bell", "zebra", true, true},
                          {"drum", "gecko", true, true},
                          {"whistle", "chimp", true, false},
                          {"whistle", "zebra", false, false}};
    for (const Case& test : cases) {
        const Entity& toy = Put(test.toy, centreX);
        // The tally is not reset between cases, and the whistle comes up twice, so each case
        // compares with its own starting count.
        const int before = TimesPlayed(test.toy.Text());
        TapOn(toy);
        const int tapped = TimesPlayed(test.toy.Text());
        EXPECT_EQ(tapped > before, test.answersTap) << test.toy.Text();
        PutAnimal(test.animal, centreX - 220);
        Run(5);
        EXPECT_EQ(TimesPlayed(test.toy.Text()) > tapped, test.sounds) << test.toy.Text();
        ClearWorld();
    }
}

TEST_F(Toys, ACrowdRingsTheBellAtMostOnceASecond) {
    Put("bell", centreX);
    // Ten geckos arrive over 10 * 0.25 = 2.5 seconds, and just two of the bumps may ring.
    for (int bump = 0; bump < 10; ++bump) {
        PutAnimal("gecko", centreX);
        Run(0.25F);
    }
    EXPECT_EQ(TimesPlayed("bell"), 2);
}

TEST_F(Toys, TheRadioAndTheTVPlayInTurnsAndNotAtNight) {
    for (const auto& [type, shortest, longest] :
         {std::tuple<Name, float, float>{Name("radio"), 4, 9}, {Name("tv"), 2, 5}}) {
        HoldHour(12);
        const Entity& device = Put(type, centreX);
        const std::vector turns = turnLengths(device, 32);
        // Even at its slowest the radio completes 3 + 9 + 9 + 9 = 30 seconds of turns within the
        // 32 measured, which gives four.
        ASSERT_GE(turns.size(), 4U);
        EXPECT_NEAR(turns.front(), 3, 0.1F);
        // The first turn has a fixed length of 3 seconds and is checked on its own; the others
        // vary within the limits.
        for (const float turn : std::span(turns).subspan(1)) {
            EXPECT_TRUE(turn > shortest - 0.1F && turn < longest + 0.1F) << type.Text() << ' ' << turn;
        }
        HoldHour(23);
        Step(2);
        // Twelve seconds are longer than the longest turn of 9, so a device that merely happened
        // to be off would have come on again.
        EXPECT_FALSE(ComesToFeel(device, moods::on, 12)) << type.Text();
        ClearWorld();
    }
}

TEST_F(Toys, ATappedRadioPlaysAtNightAndTakesItsMusicUpAgainAfterALoad) {
    HoldHour(23);
    TapOn(Put("radio", centreX));
    Run(3.8F);
    EXPECT_EQ(Find("radio")->mood, moods::on);
    EXPECT_EQ(TimesPlayed("radio"), 1);
    SaveAndLoad();
    // The radio was on when it was saved, so loading has to start its sound a second time.
    EXPECT_EQ(TimesPlayed("radio"), 2);
}

TEST_F(Toys, ARadioThatBeganToPlayOutOfSightWaitsForItsNextTurnToBeHeard) {
    HoldHour(12);
    const Entity& radio = Put("radio", 3000);
    Run(1);
    LookAt(radio.X());
    Run(1.5F);
    // At 2.5 seconds the first turn of 3 is still going on. The radio is now in view but must stay
    // silent until a turn begins there.
    EXPECT_EQ(radio.mood, moods::on);
    EXPECT_EQ(TimesPlayed("radio"), 0);
    ASSERT_TRUE(ComesToFeel(radio, moods::off, 1));
    ASSERT_TRUE(ComesToFeel(radio, moods::on, 10));
    EXPECT_EQ(TimesPlayed("radio"), 1);
}

TEST_F(Toys, ATapEndsAShowOrStartsOne) {
    const Entity& tv = Put("tv", centreX);
    Run(0.5F);
    for (const Name mood : {moods::idle, moods::on}) {
        TapOn(tv);
        // Shorter than the tv's shortest turn of 2 seconds, so the mood seen is due to the tap and
        // not to the next turn.
        Run(1.9F);
        EXPECT_EQ(tv.mood, mood);
    }
}

TEST(Radios, EachStopsOnlyItsOwnMusic) {
    // The first radio is out of earshot, so only the second has any music to stop.
    const auto mixWithout = [](std::optional<std::size_t> removed) {
        // Each mix comes from a world of its own with the same course of events, so the samples
        // can be compared exactly.
        World world({.audio = AudioOutput::loopback});
        const std::array radios{&world.Put("radio", 3000), &world.Put("radio", World::centreX)};
        world.Run(0.3F);
        if (removed) radios[*removed]->destroy = true;
        world.Run(0.3F);
        const auto mix = world.GetApp().GetAudio().Mix();
        // Copied out, because the world and its audio end with this function.
        return std::vector(mix.begin(), mix.end());
    };
    const std::vector both = mixWithout({});
    EXPECT_TRUE(mixWithout(0) == both);
    // Shows that the comparison can fail at all: if both mixes were silent, the check before it
    // would prove nothing.
    EXPECT_FALSE(mixWithout(1) == both);
}

TEST_F(Toys, AHaystackHidesOneFrogAtATime) {
    Put("haystack", centreX);
    const std::array frogs{&PutAnimal("frog", centreX), &PutAnimal("frog", centreX)};
    Run(3);
    EXPECT_EQ(std::ranges::count(frogs, moods::hide, &Entity::mood), 1);
}

TEST_F(Toys, TheStreetlampLightsAtDusk) {
    const Entity& lamp = Put("streetlamp", centreX);
    for (const auto& [hour, look] : {std::pair<Hour, Name>{21, Name("night")}, {5, Name("day")}}) {
        HoldHour(hour);
        Run(1);
        EXPECT_EQ(lamp.sprite->AnimationName(), look);
    }
}

TEST_F(Toys, TheShadowCrossesFromRightToLeftWithTheSun) {
    const auto& shade = dynamic_cast<Shade&>(Put("shade", centreX));
    // The offsets below are stretched by the shade's height. With a y of 630 the reach would be 1
    // + 100 / 100 = 2, and the shadow at 8 would fall 80 * 2 = 160 to the right.
    const float reach = 1 + (730 - shade.Y()) / 100;
    for (const auto& [hour, offset] : {std::pair<Hour, float>{8, 80}, {12, 0}, {18, -120}}) {
        HoldHour(hour);
        Step(3);
        EXPECT_NEAR(shade.ShadowPosition().x, centreX + offset * reach, 2) << hour;
    }
}

TEST_F(Toys, AGiftBecomesExactlyOnePearlOnTime) {
    const float lifeTime = Put("gift", centreX).data.lifeTime.value();
    Run(lifeTime - 1);
    SaveAndLoad();
    // Leaves the gift 0.2 seconds, so the pearl must come within the 0.4 allowed next. Saving just
    // after that checks that a load does not bring out a second one.
    Run(0.8F);
    EXPECT_EQ(Count("pearl"), 0);
    ASSERT_TRUE(RunUntil(0.4F, [&] { return Count("pearl") > 0; }));
    SaveAndLoad();
    Run(2);
    EXPECT_EQ(Count("gift"), 0);
    ASSERT_EQ(Count("pearl"), 1);
    EXPECT_NEAR(Height(*Find("pearl")), 0, 3);
}

TEST_F(Toys, AStinkyCloudTurnsAWalkerBackAndIsGoneInThreeSeconds) {
    const Entity& cloud = Put("stinkycloud", centreX);
    const Animal& zebra = PutAnimal("zebra", centreX - 200);
    Run(1.5F);
    // Half of the three seconds have passed, so half of the opacity is left. Later only the count
    // is used, since the cloud itself is gone.
    EXPECT_NEAR(cloud.object->alpha, 0.5F, 0.02F);
    Run(1.6F);
    EXPECT_EQ(Count("stinkycloud"), 0);
    EXPECT_TRUE(zebra.FacesAwayFrom(centreX));
}

}  // namespace
}  // namespace qalam
