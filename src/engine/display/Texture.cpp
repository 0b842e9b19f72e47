/*
 * Works out a texture's size and layout without decoding any file: PNG headers give the extents,
 * and the constructor packs the pictures in rows.
 */
#include "engine/display/Texture.h"

#include <array>
#include <fstream>

#include "engine/core/Log.h"

namespace qalam {
namespace {

constexpr float widestRow = 4096;

Texture::File measurePng(const std::filesystem::path& path) {
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    std::array<unsigned char, heightAt + 4> header{};
    std::ifstream in(path, std::ios::binary);
    Require(in.read(reinterpret_cast<char*>(header.data()), header.size()).good(), "cannot load {}", path.string());
    // The numbers are big-endian and the top byte is skipped: 0, 0, 2, 128 gives 2 * 256 + 128 =
    // 640.
    const auto number = [&](std::size_t at) { return header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {path, number(widthAt), number(heightAt)};
}

}  // namespace

Texture::Texture(std::vector<File> sources) : files(std::move(sources)) {
    Vec2 corner;
    for (const File& file : files) {
        const Vec2 extent{static_cast<float>(file.width), static_cast<float>(file.height)};
        // `size.y` is the bottom of everything placed so far, so a new row clears the tallest
        // picture. Widths 3000 and 2000 exceed 4096 together, so the second starts at x = 0 below
        // the first.
        if (corner.x + extent.x > widestRow) corner = {0, size.y};
        origins.push_back(corner);
        size = {std::max(size.x, corner.x + extent.x), std::max(size.y, corner.y + extent.y)};
        corner.x += extent.x;
    }
}

Texture::Texture(const std::filesystem::path& pngFile) : Texture(std::vector{measurePng(pngFile)}) {}

// `pixels` is declared before `size`, so it is already filled when its size is read; `bitmap` has
// been moved from.
Texture::Texture(Bitmap bitmap) : pixels(std::move(bitmap)), size(pixels.Size()) {}

}  // namespace qalam
