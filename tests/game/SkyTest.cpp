/*
 * Checks the clock, the moon, the eclipse and the weather, partly through state such as tint and
 * strength and partly through what is drawn. The usual path is to set or hold an hour, start
 * something, run for some seconds and read the clock or the sky. Two helpers look at the picture:
 * one lists what lies behind the moon, the other measures the contrast of a captured screen.
 */
#include <gmock/gmock.h>
#include <numeric>

#include "game/Background.h"
#include "game/Menu.h"
#include "game/Particles.h"
#include "game/TimeOfDay.h"
#include "game/WorldMemory.h"
#include "support/Descendants.h"
#include "support/Slate.h"
#include "support/WorldFixture.h"
#include "userdata/LetterProgress.h"

namespace qalam {
namespace {

// Both accessors ask the game anew at each call, so they stay valid after SaveAndLoad has replaced
// it.
class SkyTest : public WorldFixture {
protected:
    TimeOfDay& clock() { return GetGame().GetTimeOfDay(); }
    Sky& sky() { return GetGame().GetBackground().sky; }
};

TEST_F(SkyTest, EveryRaceEndsJustPastItsTargetAndCountsItsMidnights) {
    const struct {
        Hour from, target;
        int days;
    } races[] = {{10, 21, 0}, {13, 11, 1}, {13, 0, 1}, {13, 24, 1}, {6, 6, 0}, {23.9F, 23.8F, 1}};
    // A target of 0 or 24 is the same midnight, as 24 modulo 24 is 0, and reaching it from 13
    // counts one day. From 6 to 6 no lap is run, while 23.9 to 23.8 takes nearly a whole one and
    // passes midnight once.
    for (const auto& [from, target, days] : races) {
        SetHour(from);
        clock().currentDay = 0;
        GetGame().GoToTime(target);
        ASSERT_TRUE(RunUntil(12, [&] { return clock().timeTarget == TimeOfDay::noTarget; })) << target;
        EXPECT_NEAR(clock().currentTime, Modulo(target, 24), 0.1) << target;
        EXPECT_EQ(clock().currentDay, days) << target;
    }
}

TEST_F(SkyTest, EachDuskBringsTheNextMoonAndTheSoundsOfTheNight) {
    GetGame().SetNextMoonPhase(3);
    for (const int phase : {3, 4}) {
        SetHour(19.9F);
        Run(1);
        EXPECT_EQ(sky().MoonPhase(), phase);
    }
    EXPECT_EQ(TimesPlayed("night"), 2);
    Run(10);
    EXPECT_GT(clock().Tint().b, clock().Tint().r);
}

TEST_F(SkyTest, AnEclipseWaitsForTheMorningThenDarkensNoonAndFrightensTheAnimals) {
    const Animal& donkey = PutAnimal("donkey", 1000);
    SetHour(13);
    // The hour is already past the morning, so the eclipse has to wait and the light stays full.
    // It begins once the clock has been set back to 10.9 and runs on.
    sky().Eclipse();
    Run(1);
    EXPECT_EQ(sky().Brightness(), 1);

    SetHour(10.9F);
    ASSERT_TRUE(RunUntil(10, [&] { return clock().currentTime >= 13; }));
    EXPECT_NEAR(clock().Tint().g, 128, 8);
    EXPECT_TRUE(donkey.persistent.IsFrightened);
    Run(9);
    EXPECT_EQ(sky().eclipseState, Sky::noEclipse);
}

TEST_F(SkyTest, AStormDarkensThundersAndStaysWhenItIsStartedAgainOnTheNextVisit) {
    HoldHour(12);
    GetGame().SetWeather(weathers::storm);
    Run(6);
    EXPECT_NEAR(clock().Tint().g, 255 * 0.64, 8);
    EXPECT_GE(TimesPlayed("thunder"), 1);
    EXPECT_EQ(TimesPlayed("rain"), 1);

    SaveAndLoad();
    GetGame().SetWeather(weathers::rain);
    Run(6);
    EXPECT_EQ(GetGame().memory.rain.Strength(), 1);
    EXPECT_EQ(GetGame().memory.clouds.Strength(), 0);
}

/// Everything that the sky draws before the moon, back to front.
std::vector<const DisplayObject*> drawnBehindTheMoon(const Game& game) {
    std::vector<const DisplayObject*> behind;
    for (const DisplayObject* object : DescendantsOf<const DisplayObject>(game.skyGroup)) {
        if (object == &game.GetBackground().sky.Moon()) return behind;
        // A group draws nothing itself and its children are listed in their own right, so only
        // real drawings count.
        if (!dynamic_cast<const Group*>(object)) behind.push_back(object);
    }
    ADD_FAILURE() << "the moon is not in the sky";
    return behind;
}

TEST_F(SkyTest, TheMoonStaysBehindTheLandscapeThroughAVisit) {
    constexpr Vec2 firstIcon{65, 154};
    // An ASSERT that fails in here leaves only the lambda, so the checks in the loop still run for
    // that step.
    const auto lesson = [&] {
        const LetterProgress& letter = *GetGame().GetMenu().GetIconList().front().letter;
        Tap(firstIcon);
        ASSERT_TRUE(RunUntil(1, [&] { return GetGame().Paused(); }));
        Run(0.6F);
        TraceLetter(GetStage(), Templates().Find(letter.name, letter.variation));
        ASSERT_TRUE(RunUntil(5, [&] { return !GetGame().Paused(); }));
        Run(3);
    };
    const struct {
        std::string_view name;
        std::function<void()> play;
    } visit[] = {
        {"a lesson", lesson},
        {"fireworks", [&] { Earn("fireworks"), Run(8); }},
        {"another lesson", lesson},
        {"stars by the moon", [&] { Earn("stars"), Run(5); }},
        {"a boat and a whale", [&] { Earn("boat"), Earn("whale"), Run(5); }},
        {"a new moon", [&] { Earn("crescentmoon"), Run(1), SetHour(19.9F), Run(2); }},
        {"fireworks at dusk", [&] { Earn("fireworks"), Earn("fireworks"), Run(8); }},
        {"a third lesson", lesson},
        {"the next visit", [&] { SaveAndLoad(), Run(1); }},
    };
    // The steps share one world and run in this order, so anything that one leaves in the sky
    // meets the next. The game is fetched after each step because the last one loads a new one.
    for (const auto& [name, play] : visit) {
        play();
        const Game& game = GetGame();
        EXPECT_EQ(game.view.GetChildren().front().get(), &game.skyGroup) << name;
        EXPECT_THAT(drawnBehindTheMoon(game), testing::ElementsAre(game.skyGroup.GetChildren().front().get()))
            << "only the sky picture, after " << name;
    }
    EXPECT_EQ(sky().MoonPhase(), GetContext().blockTypes.Get("crescentmoon").targetPhase);
}

/// How much the brightness varies over the band of the screen above the ground, right of the letter panel.
float contrastAboveTheGround(const Bitmap& screen) {
    constexpr int panelWidth = 170;
    constexpr int bandTop = 400;
    constexpr int bandBottom = 720;
    std::vector<float> brightness;
    for (int y = bandTop; y < bandBottom; ++y) {
        for (int x = panelWidth; x < screen.width; ++x) {
            const Pixel pixel = screen.At(x, y);
            brightness.push_back(0.3F * pixel.r + 0.6F * pixel.g + 0.1F * pixel.b);
        }
    }
    // The result is the standard deviation: with half the pixels at 100 and half at 140 the mean
    // is 120, the variance 400 and the contrast 20. The weights above add up to 1, which keeps
    // brightness on the scale of the channels.
    const float mean = std::accumulate(brightness.begin(), brightness.end(), 0.0F) / brightness.size();
    float variance = 0;
    for (const float value : brightness) variance += (value - mean) * (value - mean);
    return std::sqrt(variance / brightness.size());
}

TEST_F(SkyTest, FogVeilsTheLandscapeYetLetsItShowThrough) {
    // A thin haze would leave most of the landscape's contrast; a wall of white would leave none.
    constexpr float mostThatShows = 0.6F;
    constexpr float leastThatShows = 0.2F;
    OpenAllLevels();
    HoldHour(12);
    for (Group* group : {&GetGame().gameGroup, &GetGame().frontLevelGroup, &GetGame().uiGroup})
        group->isVisible = false;
    // One place in each of the four levels. Clear weather is measured first at each, as the
    // landscape's own contrast sets the bounds: 50 when clear allows 10 to 30 in fog.
    for (const float x : {1024.0F, 5600.0F, 9216.0F, 14000.0F}) {
        LookAt(x);
        GetGame().SetWeather(weathers::clear);
        Run(6);
        const float clear = contrastAboveTheGround(Capture());
        GetGame().SetWeather(weathers::fog);
        Run(6);
        const float foggy = contrastAboveTheGround(Capture());
        EXPECT_LT(foggy, clear * mostThatShows) << x;
        EXPECT_GT(foggy, clear * leastThatShows) << x;
    }
}

TEST_F(SkyTest, APausedWorldStandsStillAndDoesNotCountTowardsTheReminder) {
    SetHour(8);
    const Animal& donkey = PutAnimal("donkey", 1000);
    Particles& particles = GetGame().GetParticles();
    particles.AddStaticParticle("water-drop", GetGame().gameGroup, {.size = {10, 20}});
    GetGame().Pause();
    Run(30);
    EXPECT_EQ(donkey.X(), 1000);
    EXPECT_EQ(clock().currentTime, 8);
    EXPECT_EQ(particles.Count(), 1U);

    GetGame().Play();
    // Had the 30 paused seconds counted, the reminder would have come well within these 59. It
    // must fall between 59 and 61 seconds of play.
    Run(59);
    EXPECT_EQ(particles.Count(), 0U);
    EXPECT_EQ(TimesPlayed("ZK-34"), 0);
    Run(2);
    EXPECT_EQ(TimesPlayed("ZK-34"), 1);
}

}  // namespace
}  // namespace qalam
