#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Channel.h"
#include "engine/audio/Sound.h"

namespace qalam {

class Mixer;

/// Where the sound goes. Sounds take their time, and complete, with each of them.
enum class AudioOutput {
    soundCard,  ///< Silent when there is none.
    loopback,   ///< Each update mixes one frame of sound, for `Audio::Mix`.
    silent,     ///< Nothing is decoded or mixed.
};

/// How to play a sound.
struct PlayOptions {
    /// The first free channel counting from this one is taken; by default, the first that is not reserved.
    std::optional<int> firstChannel;
    bool loop = false;
    float volume = 1;
    float fadeInMs = 0;

    /// Runs from a later `Audio::Update`, once the sound has played out, faded out or been stopped.
    std::function<void()> onComplete;
};

/// Plays loaded and streamed sounds on channels numbered from 1.
class Audio {
public:
    static constexpr int channelCount = 32;
    static constexpr int updatesPerSecond = 60;

    /// Sound files are named relative to `resources`.
    Audio(AudioOutput wanted, std::filesystem::path resources);
    ~Audio();

    /// Decodes the whole file now. Nothing when it cannot be read.
    std::optional<Sound> LoadSound(std::string file);

    /// The file is decoded as it plays, and is open only then. Nothing when it cannot be read.
    std::optional<Sound> LoadStream(std::string file);

    /// Frees the samples of a loaded sound, stopping it wherever they are being mixed.
    void Release(const Sound& sound);

    /// Keeps channels 1 to `count` out of the automatic choice.
    void ReserveChannels(int count) { reserved = count; }

    /// Nothing, and no completion, when no channel is free or a stream's file has gone.
    std::optional<Channel> Play(const Sound& sound, PlayOptions playback = {});
    std::optional<int> FindFreeChannel(int first) const;
    bool IsActive(Channel channel) const;
    void Stop(Channel channel);
    void StopAll();

    /// Fades to silence and stops. A fade-out that would end sooner is left alone.
    void FadeOut(Channel channel, float ms);
    void FadeOutAll(float ms);

    /// Advances every channel by one update, then delivers the completions in the order that the sounds ended.
    void Update();
    void Suspend() { setSuspended(true); }
    void Resume() { setSuspended(false); }

    /// The files started so far, oldest first. Not recorded with `AudioOutput::soundCard`.
    const std::vector<std::string>& Started() const { return started; }
    void ClearStarted() { started.clear(); }

    /// The interleaved stereo samples of the last update. Empty but for `AudioOutput::loopback`.
    std::span<const float> Mix() const { return mix; }

private:
    /// What a channel is playing.
    struct Track {
        Channel channel;
        unsigned buffer = 0;
        bool audible = true;
        bool loop = false;
        int age = 0;
        int length = 0;
        float volume = 1;
        float fade = 1;
        float fadeStep = 0;
        std::function<void()> onComplete;
    };

    std::optional<Sound> load(std::string file, bool streamed);

    bool hasJustStarted(const Sound& sound) const;
    bool startVoice(const Track& track, const Sound& sound);
    void applyGain(const Track& track);
    void advance(Track& track);
    bool hasPlayedOut(const Track& track) const;
    void setSuspended(bool suspend);

    AudioOutput output;
    std::filesystem::path folder;
    std::unique_ptr<Mixer> mixer;
    std::vector<unsigned> buffers;
    std::array<std::optional<Track>, channelCount> tracks;
    std::vector<std::function<void()>> completions;
    std::vector<std::string> started;
    std::vector<float> mix;
    std::uint32_t generation = 0;
    int reserved = 0;
    bool suspended = false;
};

}  // namespace qalam
