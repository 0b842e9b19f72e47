/*
 * Runs a SoundPlayer on a silent Audio. The fixture hands itself to the player as pen, game and
 * sound source, so its own callbacks and those set by Say write to one events list, whose order
 * the tests compare. Sound moves on when a test calls audio.Update, directly or through Wait, and
 * audio.Started tells which files were begun.
 */
#include "libs/SoundPlayer.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/system/Device.h"

namespace qalam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for the pen, the world and a thing in it, and writes down what happens.
struct SoundPlayerTest : testing::Test, Speaker, SoundWorld, SoundSource {
    SoundPlayerTest() {
        player.LoadSounds();
        player.SetLanguage("en");
        player.SetPen(this);
        player.SetGame(*this);
    }

    void StartSpeaking() override { speaking = true; }
    void StopSpeaking() override { speaking = false; }
    bool IsVisible(Vec2) const override { return onScreen; }
    void EmitSound(Name sound, Vec2) override { events.push_back("heard " + std::string(sound.Text())); }
    Vec2 SoundPosition() const override { return {}; }

    // The callbacks can run long after this call, so they copy the id. A line that is over leaves
    // "end" for true and "drop" for false.
    DialogueResult Say(const std::string& id, bool stopFirst = false) {
        return player.PlayDialogue(
            id, {.onDone = [=, this](bool ended) { events.push_back((ended ? "end " : "drop ") + id); },
                 .stopFirst = stopFirst,
                 .onStart = [=, this] { events.push_back("start " + id); },
                 .onFail = [=, this] { events.push_back("fail " + id); }});
    }

    void Wait(double seconds) {
        for (int i = 0; i < seconds * Audio::updatesPerSecond; ++i) audio.Update();
    }

    /// The lowest channel that nothing is playing on.
    int FirstFreeChannel() {
        // The probe is stopped at once, so that looking for a free channel does not take it.
        const Channel probe = audio.Play({.seconds = 1}, {.firstChannel = 1}).value();
        audio.Stop(probe);
        return probe.number;
    }

    // The player is built on the audio, so the audio must be declared first.
    Audio audio{AudioOutput::silent, ResourceFolder()};
    SoundPlayer player{audio};
    std::vector<std::string> events;
    bool speaking = false;
    bool onScreen = true;
};

TEST_F(SoundPlayerTest, LinesPlayInTurnFromTheirFoldersAndAMissingOneIsPassedOver) {
    EXPECT_EQ(Say("ZK-3"), DialogueResult::started);
    // Behind a running line even a missing file is queued. It fails when its turn comes, after its
    // "start" and without an "end" or a "drop".
    EXPECT_EQ(Say("ZK-0"), DialogueResult::queued);
    Say("items/lion");
    EXPECT_TRUE(speaking);
    Wait(10);
    EXPECT_THAT(events,
                ElementsAre("start ZK-3", "end ZK-3", "start ZK-0", "fail ZK-0", "start items/lion", "end items/lion"));
    EXPECT_THAT(audio.Started(), ElementsAre("sounds/dialogue-en/ZK-3.mp3", "sounds/items/lion.mp3"));
    EXPECT_FALSE(speaking);
}

TEST_F(SoundPlayerTest, AFailedLastLineLeavesThePenQuietAndThePlayerIdle) {
    EXPECT_EQ(Say("ZK-0"), DialogueResult::failed);
    EXPECT_FALSE(speaking);
    // "Started" and not "queued" shows that the failed line no longer holds the turn.
    EXPECT_EQ(Say("ZK-3"), DialogueResult::started);
}

TEST_F(SoundPlayerTest, InterruptingDropsTheWaitingLinesAndSkippingKeepsThem) {
    for (const char* id : {"ZK-3", "ZK-4", "ZK-5"}) Say(id);
    // The new line is queued even so, because the line it interrupts reports its "end" only with a
    // later update.
    EXPECT_EQ(Say("ZK-14", true), DialogueResult::queued);
    EXPECT_THAT(events, ElementsAre("start ZK-3", "drop ZK-4", "drop ZK-5"));

    events.clear();
    Say("ZK-15");
    audio.Update();
    player.SkipDialogue();
    audio.Update();
    EXPECT_THAT(events, ElementsAre("end ZK-3", "start ZK-14", "end ZK-14", "start ZK-15"));
}

TEST_F(SoundPlayerTest, ASoundWithASourcePlaysAndIsHeardOnlyOnScreen) {
    onScreen = false;
    const Channel unplayed = player.PlayOnce("bell", this);
    EXPECT_FALSE(player.PlayLooped("splashing", this));
    EXPECT_THAT(audio.Started(), IsEmpty());

    const Channel thunder = player.PlayOnce("thunder");
    // The channel of a sound that was never played must match no real one, or this would silence
    // the thunder.
    player.Stop(unplayed);
    EXPECT_TRUE(audio.IsActive(thunder));
    EXPECT_EQ(thunder.number, 6);

    onScreen = true;
    player.PlayOnce("bell", this);
    const Channel loop = player.PlayLooped("splashing", this).value();
    Wait(20);
    EXPECT_TRUE(audio.IsActive(loop));
    EXPECT_EQ(loop.number, 3);
    EXPECT_THAT(events, ElementsAre("heard bell", "heard splashing"));
}

TEST_F(SoundPlayerTest, EffectsNeverCrowdOutSpeech) {
    for (int i = 0; i < 40; ++i) player.PlayOnce("bell");
    // One-shot effects begin at channel 6, as the thunder above shows, so 27 of them reach up to
    // channel 32. The other 13 bells are refused.
    EXPECT_EQ(audio.Started().size(), 27u);
    EXPECT_EQ(Say("ZK-3"), DialogueResult::started);
}

TEST_F(SoundPlayerTest, AmbienceCrossFadesAndIsRememberedPastExit) {
    for (const Name name : {Name("day"), Name("day"), Name("night")}) {
        Wait(3);
        player.PlayAmbience(name);
    }
    EXPECT_THAT(audio.Started(), ElementsAre("sounds/day.mp3", "sounds/night.mp3"));
    Wait(1.9);
    // The old ambience still fades on channel 1 beside the new one on channel 2. After two seconds
    // in all, channel 1 is free again.
    EXPECT_EQ(FirstFreeChannel(), 3);
    Wait(0.1);
    EXPECT_EQ(FirstFreeChannel(), 1);

    const Channel loop = player.PlayLooped("splashing").value();
    Say("ZK-3");
    Say("ZK-4");
    player.Exit();
    audio.ClearStarted();
    player.PlayAmbience("night");
    player.PlayOnce("bell", this);
    Wait(0.5);
    EXPECT_FALSE(audio.IsActive(loop));
    EXPECT_THAT(audio.Started(), IsEmpty());
    EXPECT_THAT(events, ElementsAre("start ZK-3", "drop ZK-4", "end ZK-3"));
}

TEST_F(SoundPlayerTest, EveryBakedEffectCanBePlayedByName) {
    for (const auto& entry : std::filesystem::directory_iterator(ResourceFolder() / "sounds")) {
        if (entry.is_directory()) continue;
        EXPECT_TRUE(audio.IsActive(player.PlayOnce(Name(entry.path().stem().string())))) << entry;
    }
    // The count keeps an empty folder from passing. All 26 sound at once, which fits into the 27
    // places for effects.
    EXPECT_EQ(audio.Started().size(), 26u);
}

}  // namespace
}  // namespace qalam
