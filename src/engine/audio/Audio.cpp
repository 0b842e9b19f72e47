/*
 * Plays sounds by keeping a `Track` for each busy channel and passing what is to be heard to a
 * `Mixer`, which is absent in silence or without a sound card. `Play` fills a track, and each
 * `Update` ages the tracks, moves their fades and stops those that have ended. `Stop` only queues
 * a completion; `Update` runs the queue last, so no callback runs inside `Play` or `Stop`. Channel
 * n uses track and voice n - 1.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace qalam {

namespace {

/// An effect that is started again sooner than this keeps its channel and its time but is not heard, so that one
/// started in every update is a roll and not a roar.
constexpr int retriggerUpdates = 7;

// Rounds up, and gives at least one update: 0.5 s is 30, 0.51 s is 31 and 0 s is 1.
int updatesIn(double seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds * Audio::updatesPerSecond)));
}

float fadePerUpdate(float distance, float ms) {
    // A hair too long, so that rounding never costs the fade an extra update.
    constexpr float hair = 1e-5F;
    return distance / static_cast<float>(updatesIn(ms / 1000.0)) + hair;
}

int voiceOf(Channel channel) {
    return channel.number - 1;
}

}  // namespace

Audio::Audio(AudioOutput wanted, std::filesystem::path resources) : output(wanted), folder(std::move(resources)) {
    if (output == AudioOutput::soundCard) {
        mixer = Mixer::OpenSoundCard(channelCount);
        if (!mixer) Log("no sound device: playing in silence");
    } else if (output == AudioOutput::loopback) {
        mixer = Mixer::OpenLoopback(channelCount);
        Require(mixer != nullptr, "OpenAL has no loopback device");
        // Room for one update of interleaved stereo: a rate of 48000 would give 800 frames, or
        // 1600 floats.
        mix.resize(2 * Mixer::rate / updatesPerSecond);
    }
}

Audio::~Audio() {
    // Voices must let go of their buffers first, because OpenAL does not delete a buffer that is
    // in use. The completions queued here are dropped without running. Without a mixer `buffers`
    // is empty, so the loop below does not touch it.
    StopAll();
    for (const unsigned buffer : buffers) mixer->Release(buffer);
}

std::optional<Sound> Audio::LoadSound(std::string file) {
    return load(std::move(file), false);
}

std::optional<Sound> Audio::LoadStream(std::string file) {
    return load(std::move(file), true);
}

void Audio::Release(const Sound& sound) {
    // Only buffers that the mixer made are on the list, so a second release does nothing, and
    // neither does one without a mixer.
    if (std::erase(buffers, sound.buffer) == 0) return;
    for (const auto& track : tracks) {
        if (track && track->buffer == sound.buffer) Stop(track->channel);
    }
    mixer->Release(sound.buffer);
}

std::optional<Channel> Audio::Play(const Sound& sound, PlayOptions playback) {
    // With 4 channels reserved, the search starts at 5. A caller that names a first channel may
    // also get a reserved one.
    const std::optional number = FindFreeChannel(playback.firstChannel.value_or(reserved + 1));
    if (!number) return std::nullopt;

    const bool fadesIn = playback.fadeInMs > 0;
    // `audible` implies that there is a mixer, and later code uses `mixer` on the strength of it.
    // Loops are exempt from the retrigger check.
    Track track{.channel = {*number, ++generation},
                .buffer = sound.buffer,
                .audible = mixer && (playback.loop || !hasJustStarted(sound)),
                .loop = playback.loop,
                .length = updatesIn(sound.seconds),
                .volume = playback.volume,
                .fade = fadesIn ? 0.0F : 1.0F,
                .fadeStep = fadesIn ? fadePerUpdate(1, playback.fadeInMs) : 0,
                .onComplete = std::move(playback.onComplete)};
    // Done before the track takes its place, so a stream that cannot be opened leaves the channel
    // free.
    if (track.audible && !startVoice(track, sound)) return std::nullopt;
    if (output != AudioOutput::soundCard) started.push_back(sound.file);
    return tracks[*number - 1].emplace(std::move(track)).channel;
}

bool Audio::IsActive(Channel channel) const {
    // A default `Channel` has number 0, which would index the array at -1.
    if (channel.number < 1 || channel.number > channelCount) return false;
    const auto& track = tracks[voiceOf(channel)];
    return track && track->channel == channel;
}

void Audio::Stop(Channel channel) {
    if (!IsActive(channel)) return;
    auto& track = tracks[voiceOf(channel)];
    if (track->audible) mixer->Stop(voiceOf(channel));
    if (track->onComplete) completions.push_back(std::move(track->onComplete));
    track.reset();
}

void Audio::StopAll() {
    for (const auto& track : tracks) {
        if (track) Stop(track->channel);
    }
}

void Audio::FadeOut(Channel channel, float ms) {
    if (!IsActive(channel)) return;
    Track& track = *tracks[voiceOf(channel)];
    // Both steps are negative, so the smaller is the quicker fade: against a running -1/60, a new
    // -1/30 wins and a new -1/120 is ignored. A fade-in has a positive step and gives way.
    track.fadeStep = std::min(track.fadeStep, -fadePerUpdate(track.fade, ms));
}

void Audio::FadeOutAll(float ms) {
    for (const auto& track : tracks) {
        if (track) FadeOut(track->channel, ms);
    }
}

void Audio::Update() {
    if (suspended) return;
    if (output == AudioOutput::loopback) mixer->Render(mix);
    if (mixer) mixer->FeedStreams();
    for (auto& track : tracks) {
        if (track) advance(*track);
    }
    // The queue is emptied before the callbacks run, so they may start and stop sounds freely. A
    // completion queued by one of them waits for the next update.
    for (const auto& complete : std::exchange(completions, {})) complete();
}

std::optional<Sound> Audio::load(std::string file, bool streamed) {
    // Opened even without a mixer, since the length is needed to time the sound.
    std::optional decoder = Decoder::Open(folder / file);
    if (!decoder) return std::nullopt;
    Sound sound{.file = std::move(file), .seconds = decoder->Seconds(), .streamed = streamed};
    if (mixer && !streamed) sound.buffer = buffers.emplace_back(mixer->Load(*decoder));
    return sound;
}

std::optional<int> Audio::FindFreeChannel(int first) const {
    for (int number = std::max(first, 1); number <= channelCount; ++number) {
        if (!tracks[number - 1]) return number;
    }
    return std::nullopt;
}

bool Audio::hasJustStarted(const Sound& sound) const {
    // Only audible tracks count, so muted repeats do not prolong the silence: an effect that
    // outlasts 7 updates and is started in each of them is heard in every seventh. Streams have no
    // buffer to compare.
    return !sound.streamed && std::ranges::any_of(tracks, [&](const auto& track) {
        return track && track->audible && track->buffer == sound.buffer && track->age < retriggerUpdates;
    });
}

bool Audio::startVoice(const Track& track, const Sound& sound) {
    // Set before the voice starts, so that a fade-in does not begin at the gain the voice had
    // last.
    applyGain(track);
    if (!sound.streamed) {
        mixer->Play(voiceOf(track.channel), sound.buffer, track.loop);
        return true;
    }
    std::optional decoder = Decoder::Open(folder / sound.file);
    if (!decoder) return false;
    mixer->Stream(voiceOf(track.channel), std::move(*decoder), track.loop);
    return true;
}

void Audio::applyGain(const Track& track) {
    if (track.audible) mixer->SetGain(voiceOf(track.channel), track.volume * track.fade);
}

void Audio::advance(Track& track) {
    ++track.age;
    if (track.fadeStep != 0) {
        track.fade = std::clamp(track.fade + track.fadeStep, 0.0F, 1.0F);
        if (track.fade == 1) track.fadeStep = 0;
        applyGain(track);
    }
    // A fade-in has already left 0 here, as its step was just added. `Stop` empties the slot that
    // `track` refers to, so nothing may use `track` after this line.
    if (track.fade == 0 || hasPlayedOut(track)) Stop(track.channel);
}

bool Audio::hasPlayedOut(const Track& track) const {
    if (track.loop || track.age < track.length) return false;
    // A sound card keeps its own time, and may be a little behind the updates.
    return output != AudioOutput::soundCard || !track.audible || !mixer->IsPlaying(voiceOf(track.channel));
}

void Audio::setSuspended(bool suspend) {
    suspended = suspend;
    // Loopback needs no pause, because it renders only in `Update`, which returns at once while
    // suspended.
    if (mixer && output == AudioOutput::soundCard) mixer->SetPaused(suspend);
}

}  // namespace qalam
