/*
 * Reads sound files through libsndfile: `Open` accepts only files with frames and at most two
 * channels, `Read` goes on from where the last one stopped, and the handle closes with its
 * decoder.
 */
#include "engine/audio/Decoder.h"

#include <sndfile.h>

namespace qalam {

std::optional<Decoder> Decoder::Open(const std::filesystem::path& path) {
    SF_INFO info{};
    Decoder decoder;
    decoder.file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!decoder.file || info.frames <= 0 || info.channels > 2) return std::nullopt;
    decoder.frames = info.frames;
    decoder.rate = info.samplerate;
    decoder.channels = info.channels;
    return decoder;
}

std::span<std::int16_t> Decoder::Read(std::span<std::int16_t> samples) {
    // Counts single samples, not frames, so the span's size must be a multiple of the channel
    // count.
    const sf_count_t count = sf_read_short(file.get(), samples.data(), std::ssize(samples));
    return samples.first(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void Decoder::Rewind() {
    sf_seek(file.get(), 0, SEEK_SET);
}

void Decoder::Close::operator()(SNDFILE* open) const {
    sf_close(open);
}

}  // namespace qalam
