#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct sf_private_tag;

namespace qalam {

/// Reads a mono or stereo sound file as 16-bit samples.
class Decoder {
public:
    /// Nothing when the file is missing, empty or not a sound.
    static std::optional<Decoder> Open(const std::filesystem::path& path);

    int Rate() const { return rate; }
    bool Stereo() const { return channels == 2; }
    double Seconds() const { return static_cast<double>(frames) / rate; }
    std::size_t SampleCount() const { return static_cast<std::size_t>(frames * channels); }

    /// Returns the part of `samples` that was filled: less than all of it only at the end of the file.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    struct Close {
        void operator()(sf_private_tag* open) const;
    };

    Decoder() = default;

    std::unique_ptr<sf_private_tag, Close> file;
    std::int64_t frames = 0;
    int rate = 0;
    int channels = 0;
};

}  // namespace qalam
