#pragma once

#include <filesystem>
#include <memory>

#include "engine/text/Bidi.h"
#include "engine/text/Ink.h"

namespace qalam {

/// In the resources.
inline constexpr std::string_view gameFontFile = "fonts/Harmattan-Regular.ttf";

/// A typeface that shapes runs of Arabic or Latin text. A size is the height of the em square.
class Font {
public:
    /// Stops when the file cannot be read.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// In the units of `size`, and in proportion to it, so that lines break alike on every screen.
    float Width(const TextRun& run, float size);

    /// The middle of the line is the middle of the picture.
    Ink Print(const TextRun& run, float pixelSize);

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace qalam
