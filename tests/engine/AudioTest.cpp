/*
 * Checks playback by stepping the mixer by hand: each update advances the sounds by a fixed time,
 * and the mixed samples show what would be heard. Nothing waits for a real clock, so lengths and
 * fades can be checked to the exact update. The silent output keeps the same time as the loopback
 * one but mixes nothing audible.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/system/Device.h"

namespace qalam {
namespace {

/// Runs the updates, and returns the highest sample that they mixed.
float listen(Audio& audio, int updates) {
    float peak = 0;
    for (int i = 0; i < updates; ++i) {
        audio.Update();
        for (const float sample : audio.Mix()) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

constexpr float silence = 1e-3F;

TEST(Audio, ASoundTakesTheSameTimeWhetherOrNotItIsHeard) {
    for (const AudioOutput output : {AudioOutput::loopback, AudioOutput::silent}) {
        for (const auto load : {&Audio::LoadSound, &Audio::LoadStream}) {
            Audio audio(output, ResourceFolder());
            int completions = 0;
            audio.Play((audio.*load)("sounds/rocket.mp3").value(), {.onComplete = [&] { ++completions; }});
            // The sound lasts exactly 240 updates: 150 here, 89 that must still be heard on the
            // loopback output, and one more that completes it.
            listen(audio, 150);
            EXPECT_EQ(listen(audio, 89) > silence, output == AudioOutput::loopback);
            EXPECT_EQ(completions, 0);
            listen(audio, 1);
            EXPECT_EQ(completions, 1);
        }
    }
}

TEST(Audio, AStoppedChannelCompletesLaterAndItsHandleCannotCutTheNextSound) {
    Audio audio(AudioOutput::silent, ResourceFolder());
    const Sound bell = audio.LoadSound("sounds/bell.mp3").value();
    int completions = 0;
    const Channel first = audio.Play(bell, {.onComplete = [&] { ++completions; }}).value();
    audio.Stop(first);
    // Stop does not call back from within itself; the completion has arrived by the end of the
    // next update.
    EXPECT_EQ(completions, 0);

    const Channel second = audio.Play(bell).value();
    // The rest proves something only if the second sound reuses the first one's channel number.
    // The old handle then names a busy channel, but must not stop it.
    ASSERT_EQ(second.number, first.number);
    audio.Stop(first);
    audio.Stop({});
    audio.Update();
    EXPECT_TRUE(audio.IsActive(second));
    EXPECT_EQ(completions, 1);
}

TEST(Audio, AStreamLoopsWithoutAGapFadesAndWaitsWhileSuspended) {
    Audio audio(AudioOutput::loopback, ResourceFolder());
    const Sound rain = audio.LoadStream("sounds/rain.mp3").value();
    const Channel channel = audio.Play(rain, {.loop = true, .fadeInMs = 2000}).value();
    const float beginning = listen(audio, 10);
    listen(audio, 110);
    const float full = listen(audio, 10);
    // Ten updates are a twelfth of the two-second fade, so even their peak is far below the full
    // level.
    EXPECT_LT(beginning, full / 5);
    // Listening for the whole length of the file from a point inside it must cross the loop point.
    // Each update is checked alone, so a gap cannot hide behind a louder neighbour.
    for (int i = 0; i < rain.seconds * Audio::updatesPerSecond; ++i) ASSERT_GT(listen(audio, 1), full / 5) << i;

    audio.FadeOut(channel, 500);
    // The longer fade must not prolong the one under way: the channel ends after 30 updates, which
    // are 500 ms. The 100 updates while suspended do not count.
    audio.FadeOut(channel, 2000);
    audio.Suspend();
    listen(audio, 100);
    audio.Resume();
    listen(audio, 29);
    EXPECT_TRUE(audio.IsActive(channel));
    listen(audio, 1);
    EXPECT_FALSE(audio.IsActive(channel));
}

TEST(Audio, PilesOfSoundNeitherClipNorDeafen) {
    Audio audio(AudioOutput::loopback, ResourceFolder());
    const Sound drum = audio.LoadSound("sounds/drum.mp3").value();
    audio.Play(drum);
    const float oneStroke = listen(audio, 30);
    for (int i = 0; i < 7 * Audio::updatesPerSecond; ++i) {
        // A new stroke in every update must find a channel, even once the channels from 6 upwards
        // have filled.
        ASSERT_TRUE(audio.Play(drum, {.firstChannel = 6}));
        ASSERT_LT(listen(audio, 1), 1.5F * oneStroke);
    }

    const Sound thunder = audio.LoadStream("sounds/thunder.mp3").value();
    audio.StopAll();
    for (int i = 0; i < Audio::channelCount; ++i) ASSERT_TRUE(audio.Play(thunder));
    // With every channel taken and no first channel given, the sound is refused rather than
    // cutting off another.
    EXPECT_FALSE(audio.Play(thunder));
    EXPECT_LE(listen(audio, 60), 1.001F);
}

TEST(Audio, FilesThatAreNotSoundsDoNotLoad) {
    Audio audio(AudioOutput::loopback, ResourceFolder());
    EXPECT_FALSE(audio.LoadSound("sounds/missing.mp3"));
    EXPECT_FALSE(audio.LoadStream("../CMakeCache.txt"));
}

}  // namespace
}  // namespace qalam
