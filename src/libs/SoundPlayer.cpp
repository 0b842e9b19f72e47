/*
 * Loads the named MP3 files, and plays them as looping ambience, single effects or loops tied to a
 * channel. These calls go through `play`, which finds the loaded sound by name. A sound with a
 * source needs a world from `SetGame`: the source has to be visible there, and the sound is then
 * passed on to that world through `emit`. `LoadSounds` has to come before playback, and after
 * `Dispose` no sound is found until it runs again.
 */
#include "libs/SoundPlayer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace qalam {

namespace {

constexpr Name streamedSounds[] = {"day",   "night",      "rain",   "title",    "thunder",
                                   "radio", "earthquake", "rocket", "splashing"};
constexpr Name loadedSounds[] = {"bell",  "success", "whistle", "horse",     "splash", "fireworks",
                                 "stick", "eat",     "boing",   "explosion", "drum",   "cannon",
                                 "lift",  "crack",   "pop",     "splat",     "trash"};

// Two, since the outgoing and the incoming background overlap during a cross-fade.
constexpr int ambienceChannels = 2;
constexpr int firstEffectChannel = 6;
constexpr float crossFadeMs = 2000;
constexpr float exitFadeMs = 500;

}  // namespace

SoundPlayer::SoundPlayer(Audio& output) : DialogueQueue(output) {
    audio.ReserveChannels(ambienceChannels);
}

void SoundPlayer::LoadSounds() {
    Log("LOADING SOUNDS..");
    // Loading again replaces the sounds instead of listing them twice. One that fails to load gets
    // no entry, and `play` then logs its name.
    releaseSounds();
    const auto add = [this](Name name, auto load) {
        if (std::optional sound = (audio.*load)(fmt::format("sounds/{}.mp3", name.Text()))) {
            sounds.push_back({name, std::move(*sound)});
        }
    };
    for (const Name& name : streamedSounds) add(name, &Audio::LoadStream);
    for (const Name& name : loadedSounds) add(name, &Audio::LoadSound);
    Log("SOUNDS LOADED..");
}

void SoundPlayer::PlayAmbience(Name name) {
    if (name == lastAmbienceSound) return;
    lastAmbienceSound = name;
    Log("play ambience {}", name.Text());
    audio.FadeOut(lastAmbienceChannel, crossFadeMs);
    lastAmbienceChannel = play(name, {.firstChannel = 1, .loop = true, .fadeInMs = crossFadeMs}).value_or(Channel{});
}

Channel SoundPlayer::PlayOnce(Name name, const SoundSource* source, std::function<void()> onComplete) {
    // The channel found here is for the log only; it is not handed to `play`.
    Log("PLAY {0} sounds/{0}.mp3 {1}", name.Text(), audio.FindFreeChannel(firstEffectChannel).value_or(0));
    if (!isInEarshot(source)) return {};
    const Channel channel =
        play(name, {.firstChannel = firstEffectChannel, .onComplete = std::move(onComplete)}).value_or(Channel{});

    emit(name, source);
    return channel;
}

std::optional<Channel> SoundPlayer::PlayLooped(Name name, const SoundSource* source) {
    if (!isInEarshot(source)) return std::nullopt;
    const std::optional channel = play(name, {.loop = true});
    emit(name, source);
    return channel;
}

void SoundPlayer::Stop(Channel channel) {
    audio.Stop(channel);
}

void SoundPlayer::Exit() {
    ClearQueue();
    audio.FadeOutAll(exitFadeMs);
    SkipDialogue();
    game = nullptr;
}

void SoundPlayer::Dispose() {
    // Playback ends before the sounds that it uses are released.
    audio.StopAll();
    releaseSounds();
}

void SoundPlayer::releaseSounds() {
    for (const NamedSound& named : sounds) audio.Release(named.sound);
    sounds.clear();
}

std::optional<Channel> SoundPlayer::play(Name name, PlayOptions playback) {
    const auto found = std::ranges::find(sounds, name, &NamedSound::name);
    if (found != sounds.end()) return audio.Play(found->sound, std::move(playback));
    Log("no sound named {}", name.Text());
    return std::nullopt;
}

bool SoundPlayer::isInEarshot(const SoundSource* source) const {
    // A sound without a source is heard everywhere. One with a source is silent while no world is
    // set, which is why `emit` can use `game` unchecked.
    return !source || (game && game->IsVisible(source->SoundPosition()));
}

// The animals hear a sound even when it found no channel: what they do must not depend on the sound card.
void SoundPlayer::emit(Name name, const SoundSource* source) {
    if (source) game->EmitSound(name, source->SoundPosition());
}

}  // namespace qalam
