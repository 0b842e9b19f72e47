#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Decoder.h"

namespace qalam {

/// The audible half of `Audio`: an OpenAL device with one voice for each channel.
class Mixer {
public:
    static constexpr int rate = 44100;

    /// Both are null when the device cannot be opened.
    static std::unique_ptr<Mixer> OpenSoundCard(int voiceCount);
    static std::unique_ptr<Mixer> OpenLoopback(int voiceCount);
    ~Mixer();

    unsigned Load(Decoder& decoder);
    void Release(unsigned buffer);

    void Play(int voice, unsigned buffer, bool loop);
    void Stream(int voice, Decoder decoder, bool loop);
    void SetGain(int voice, float gain);
    void Stop(int voice);
    bool IsPlaying(int voice) const;

    /// Decodes ahead for every stream that has used up a buffer.
    void FeedStreams();
    void SetPaused(bool paused);

    /// Loopback only: mixes the next stretch of interleaved stereo samples.
    void Render(std::span<float> samples);

private:
    struct Context;

    struct Voice {
        unsigned source = 0;
        std::array<unsigned, 6> streamBuffers{};
        std::optional<Decoder> stream;
        bool loop = false;
    };

    Mixer(std::unique_ptr<Context> opened, int voiceCount);

    void feed(Voice& voice);
    void queueNext(Voice& voice, unsigned buffer);

    std::unique_ptr<Context> context;
    std::vector<Voice> voices;
};

}  // namespace qalam
