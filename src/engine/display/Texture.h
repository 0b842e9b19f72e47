#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/display/Bitmap.h"

namespace qalam {

/// Pixels to draw from. Files are decoded only when a window first needs them, so a run without one never does.
class Texture final : public Trackable {
public:
    struct File {
        std::filesystem::path path;
        int width = 0;
        int height = 0;
    };

    /// Lays several pictures side by side, so that whatever is drawn from any of them goes into one batch.
    explicit Texture(std::vector<File> files);
    explicit Texture(const std::filesystem::path& pngFile);
    explicit Texture(Bitmap pixels);

    Vec2 Size() const { return size; }
    const std::vector<File>& Files() const { return files; }
    /// Where the file of that index has its top left corner.
    Vec2 Origin(std::size_t index) const { return origins[index]; }
    /// Empty unless the texture was made from memory.
    const Bitmap& Pixels() const { return pixels; }

private:
    std::vector<File> files;
    std::vector<Vec2> origins;
    Bitmap pixels;
    Vec2 size;
};

/// One picture on a texture, which must outlive it.
struct TextureRegion {
    static TextureRegion Whole(const Texture& texture) {
        return {&texture, {0, 0, texture.Size().x, texture.Size().y}};
    }

    const Texture* texture = nullptr;
    /// In pixels of the texture.
    Rect source;
    /// The part of the whole picture that `source` holds, in fractions, when transparent margins were cut off.
    Rect kept{0, 0, 1, 1};
};

}  // namespace qalam
