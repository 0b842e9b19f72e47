#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

#include "Ink.h"
#include "common/Files.h"

// Measures how high each form of each letter stands above the baseline, and how deep it hangs below it, in a printed
// Naskh face, as shares of the isolated alif's height. The heights are taken on the centre line of the body without
// its dots, as a template draws it. The forms are shaped with joiners on either side, so that the face chooses the
// same contextual form as in a word.

namespace naskh {
namespace {

using bake::Path;

/// Large enough that a pixel is a small fraction of a letter unit.
constexpr int pointSize = 400;
/// A patch of ink smaller than this share of the largest one is a dot or a small mark, not the body.
constexpr double smallestPartOfBody = 0.25;
constexpr std::string_view joiner = "\u200d";

/// Letters whose body the face also has without the dots, each beside that body. The body is measured, so that no
/// dot that touches it or outweighs a small tooth is taken for part of it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> dotlessBodies{{
    {"ba2", "\u066e"},
    {"ta2", "\u066e"},
    {"tha2", "\u066e"},
    {"jim", "\u062d"},
    {"kha2", "\u062d"},
    {"dhal", "\u062f"},
    {"zayn", "\u0631"},
    {"shen", "\u0633"},
    {"dad", "\u0635"},
    {"zaa2", "\u0637"},
    {"ghyn", "\u0639"},
    {"fa2", "\u06a1"},
    {"qaf", "\u066f"},
    {"nun", "\u06ba"},
    {"ya2", "\u0649"},
    {"6a2", "\u0637"},
    {"7a2", "\u062d"},
    {"sen", "\u0633"},
}};

struct Measure {
    double height;
    double depth;
};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

std::string bodyOf(std::string_view name, const std::string& letter) {
    const auto* dotless = std::ranges::find(dotlessBodies, name, &std::pair<std::string_view, std::string_view>::first);
    return dotless == dotlessBodies.end() ? letter : std::string(dotless->second);
}

std::string shaped(const std::string& letter, const std::string& form) {
    const bool joinsBefore = form == "medial" || form == "final";
    const bool joinsAfter = form == "initial" || form == "medial";
    return fmt::format("{}{}{}", joinsBefore ? joiner : "", letter, joinsAfter ? joiner : "");
}

Ink print(TTF_Font& font, const std::string& text) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(&font, text.c_str(), {0, 0, 0, 255});
    if (!surface) throw std::runtime_error(fmt::format("cannot print {}: {}", text, TTF_GetError()));
    Ink ink(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const std::uint32_t alpha = (row[x] & surface->format->Amask) >> surface->format->Ashift;
            ink.Set(x, y, alpha >= 128);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return ink;
}

/// In pixels: above the baseline, and below it.
Measure measure(TTF_Font& font, const std::string& text) {
    const PixelBox line = print(font, text).Body(smallestPartOfBody).CentreLine().Box();
    if (line.Empty()) throw std::runtime_error("the face has no ink for " + text);
    const int baseline = TTF_FontAscent(&font);
    return {static_cast<double>(baseline - line.top), std::max(0.0, static_cast<double>(line.bottom - baseline))};
}

void measureFace(const bake::Arguments& arguments) {
    if (arguments.size() != 3) throw std::invalid_argument("usage: measure-naskh FACE ALPHABET TABLE");
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    const Font font(TTF_OpenFont(arguments[0].c_str(), pointSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("cannot open {}: {}", arguments[0], TTF_GetError()));
    TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(font.get(), "Arab");

    enum Column { name, letter, level, forms, spoken, count };
    const auto rows = bake::ReadTable(arguments[1], Column::count);
    const double alif = measure(*font, "\u0627").height;
    std::string table = fmt::format(
        "# Remade by measure-naskh from {}: the centre line of each form's body without its dots, above and below "
        "the baseline, as shares of the isolated alif's height.\nletter\tform\theight\tdepth\n",
        Path(arguments[0]).filename().string());
    for (const auto& row : rows) {
        for (const std::string& form : bake::Split(row[Column::forms], ',')) {
            const Measure pixels = measure(*font, shaped(bodyOf(row[Column::name], row[Column::letter]), form));
            table += fmt::format("{}\t{}\t{:.2f}\t{:.2f}\n", row[Column::name], form, pixels.height / alif,
                                 pixels.depth / alif);
        }
    }
    bake::WriteFile(arguments[2], table);
}

}  // namespace
}  // namespace naskh

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, naskh::measureFace);
}
