#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace qalam {
namespace {

/// Large enough for rounding to whole pixels not to matter.
constexpr float measuringSize = 256;

/// Sizes are whole points, of which an inch has 72: so low a resolution gives sizes between whole pixels.
constexpr unsigned dotsPerInch = 9;
constexpr float pointsPerPixel = 72.0F / dotsPerInch;

}  // namespace

struct Font::Face {
    explicit Face(const std::filesystem::path& file) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), 1);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    void Prepare(Direction direction, float pixelSize) {
        // Every change of size empties the glyph cache.
        const int wanted = std::max(1, static_cast<int>(std::lround(pixelSize * pointsPerPixel)));
        if (wanted != points) TTF_SetFontSizeDPI(font, points = wanted, dotsPerInch, dotsPerInch);
        const bool arabic = direction == Direction::rightToLeft;
        TTF_SetFontDirection(font, arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, arabic ? "Arab" : "Latn");
    }

    TTF_Font* font = nullptr;
    int points = 0;
};

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>(file)) {
    Require(face->font != nullptr, "font {} not found!", file.string());
}

Font::~Font() = default;

float Font::Width(const TextRun& run, float size) {
    face->Prepare(run.direction, measuringSize);
    int width = 0;
    TTF_SizeUTF8(face->font, run.text.c_str(), &width, nullptr);
    return static_cast<float>(width) * size / measuringSize;
}

Ink Font::Print(const TextRun& run, float pixelSize) {
    face->Prepare(run.direction, pixelSize);
    // The palette of a shaded surface runs from the paper to the ink, so each index is a coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Shaded(face->font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    Ink ink = Ink::Blank(surface->w, surface->h);
    for (int y = 0; y < ink.height; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, ink.width,
                    ink.coverage.begin() + y * ink.width);
    }
    return ink;
}

}  // namespace qalam
