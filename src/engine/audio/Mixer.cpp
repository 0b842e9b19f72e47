/*
 * Mixes voices through OpenAL, to a sound card or, on a loopback device, into memory when `Render`
 * is called. Each voice owns a source and a few buffers for streaming, while whole sounds live in
 * buffers made by `Load` and freed by `Release`. A stream goes on only as long as `FeedStreams` is
 * called before its queue runs out. The al functions act on the current context, so methods that
 * use them call `Use` first.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace qalam {

namespace {

/// A voice's six buffers hold over a second of mono sound, which outlasts the loading of a scene.
constexpr std::size_t streamBufferSamples = 8192;

/// Wins back most of what OpenAL takes off a mono sound in sharing it between two speakers.
constexpr float masterGain = 1.4F;

ALint sourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void fill(ALuint buffer, const Decoder& decoder, std::span<const std::int16_t> samples) {
    // OpenAL copies the samples, so the caller may pass a local array.
    alBufferData(buffer, decoder.Stereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.Rate());
}

}  // namespace

/// Owns an OpenAL device and its context.
struct Mixer::Context {
    // The attributes are pairs closed by a single 0, so the caller's pairs must come without one.
    // `handle` stays null when the device or the context fails, which is what the two open
    // functions test.
    Context(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // The limiter keeps a pile of sounds from clipping. Nothing is placed in space, so headphones need no filter.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) handle = alcCreateContext(device, attributes.data());
    }

    ~Context() {
        // A context should not be current when it is destroyed, and a device closes only once its
        // contexts are gone.
        if (alcGetCurrentContext() == handle) alcMakeContextCurrent(nullptr);
        if (handle) alcDestroyContext(handle);
        if (device) alcCloseDevice(device);
    }

    /// OpenAL has one current context for the process, and there may be several mixers.
    void Use() const {
        if (alcGetCurrentContext() != handle) alcMakeContextCurrent(handle);
    }

    ALCdevice* device;
    ALCcontext* handle = nullptr;
};

std::unique_ptr<Mixer> Mixer::OpenSoundCard(int voiceCount) {
    auto context = std::make_unique<Context>(alcOpenDevice(nullptr), std::vector<ALCint>{});
    return std::unique_ptr<Mixer>(context->handle ? new Mixer(std::move(context), voiceCount) : nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int voiceCount) {
    const std::vector<ALCint> format{ALC_FREQUENCY,        rate,          ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    // The format fixes what `Render` writes: interleaved stereo floats at `rate`.
    auto context = std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<Mixer>(context->handle ? new Mixer(std::move(context), voiceCount) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Context> opened, int voiceCount) : context(std::move(opened)), voices(voiceCount) {
    context->Use();
    alListenerf(AL_GAIN, masterGain);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alGenBuffers(static_cast<ALsizei>(voice.streamBuffers.size()), voice.streamBuffers.data());
    }
}

Mixer::~Mixer() {
    context->Use();
    for (Voice& voice : voices) {
        // The source goes first, because OpenAL does not delete buffers that are still queued on
        // one. The context is a member and outlives this body.
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(static_cast<ALsizei>(voice.streamBuffers.size()), voice.streamBuffers.data());
    }
}

unsigned Mixer::Load(Decoder& decoder) {
    context->Use();
    std::vector<std::int16_t> samples(decoder.SampleCount());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // `Read` returns only the part that it filled, so a file that ends early leaves no tail of
    // zeros in the buffer.
    fill(buffer, decoder, decoder.Read(samples));
    return buffer;
}

void Mixer::Release(unsigned buffer) {
    context->Use();
    alDeleteBuffers(1, &buffer);
}

void Mixer::Play(int voice, unsigned buffer, bool loop) {
    context->Use();
    const ALuint source = voices[voice].source;
    // OpenAL refuses a new buffer on a playing source, so the voice must have been stopped.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcePlay(source);
}

void Mixer::Stream(int voice, Decoder decoder, bool loop) {
    context->Use();
    Voice& streaming = voices[voice];
    streaming.stream = std::move(decoder);
    streaming.loop = loop;
    // OpenAL's own looping would repeat the queue and never hand back a used buffer. `queueNext`
    // loops by rewinding the file instead.
    alSourcei(streaming.source, AL_LOOPING, AL_FALSE);
    for (const ALuint buffer : streaming.streamBuffers) queueNext(streaming, buffer);
    alSourcePlay(streaming.source);
}

void Mixer::SetGain(int voice, float gain) {
    context->Use();
    alSourcef(voices[voice].source, AL_GAIN, gain);
}

void Mixer::Stop(int voice) {
    context->Use();
    alSourceStop(voices[voice].source);
    // Detaches the whole queue, which works only on a stopped source. The stream buffers are then
    // free for the next `Stream`.
    alSourcei(voices[voice].source, AL_BUFFER, AL_NONE);
    voices[voice].stream.reset();
}

bool Mixer::IsPlaying(int voice) const {
    context->Use();
    return sourceValue(voices[voice].source, AL_SOURCE_STATE) == AL_PLAYING;
}

void Mixer::FeedStreams() {
    context->Use();
    for (Voice& voice : voices) {
        if (voice.stream) feed(voice);
    }
}

void Mixer::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device);
}

void Mixer::Render(std::span<float> samples) {
    // OpenAL counts frames, so 1600 floats are 800 of them.
    alcRenderSamplesSOFT(context->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Mixer::feed(Voice& voice) {
    // Asked first: a voice that runs dry during the refill is restarted next time, with no buffer heard twice.
    const bool ranDry = sourceValue(voice.source, AL_SOURCE_STATE) == AL_STOPPED;
    for (int used = sourceValue(voice.source, AL_BUFFERS_PROCESSED); used > 0; --used) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        queueNext(voice, buffer);
    }
    // At the end of a stream that does not loop nothing is queued again, so the voice stays
    // stopped and `IsPlaying` turns false.
    if (ranDry && sourceValue(voice.source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(voice.source);
}

void Mixer::queueNext(Voice& voice, unsigned buffer) {
    // 8192 is even, so a read never splits a stereo frame. At 44100 Hz it holds about 0.19 s of
    // mono sound, or half that in stereo.
    std::array<std::int16_t, streamBufferSamples> space;
    std::span samples = voice.stream->Read(space);
    // The last, shorter piece of a loop is queued as it is, and the file is rewound only when a
    // read gives nothing, so the start follows the end without a gap.
    if (samples.empty() && voice.loop) {
        voice.stream->Rewind();
        samples = voice.stream->Read(space);
    }
    // The buffer stays unqueued but still belongs to the voice, whose next `Stream` fills it
    // again.
    if (samples.empty()) return;
    fill(buffer, *voice.stream, samples);
    alSourceQueueBuffers(voice.source, 1, &buffer);
}

}  // namespace qalam
