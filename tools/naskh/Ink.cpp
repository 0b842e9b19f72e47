/*
 * Reduces a printed letter to the lines that get measured: Body drops the small patches,
 * CentreLine thins what is left, and Box finds its extent. Each leaves its own Ink unchanged, and
 * the results keep the same width and height, so a row means the same height above the baseline
 * throughout.
 */
#include "Ink.h"

#include <algorithm>
#include <array>

namespace naskh {
namespace {

struct Pixel {
    int x;
    int y;
};

// Clockwise from north, with y growing downwards. CentreLine relies on this order: the even places
// are the four straight sides, and neighbours in the list touch on the page.
constexpr std::array<Pixel, 8> neighbours{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

/// The patch of ink around a pixel, which every pixel of it leaves marked in `seen`.
std::vector<Pixel> patchAt(const Ink& ink, Pixel start, std::vector<bool>& seen) {
    std::vector<Pixel> patch;
    std::vector<Pixel> open{start};
    // Pixels are marked when they are queued, not when they are taken, so none enters the patch
    // twice.
    seen[static_cast<std::size_t>(start.y * ink.width + start.x)] = true;
    while (!open.empty()) {
        const Pixel pixel = open.back();
        open.pop_back();
        patch.push_back(pixel);
        for (const Pixel step : neighbours) {
            const Pixel next{pixel.x + step.x, pixel.y + step.y};
            // At also rejects places outside the field, so this must come before the lookup in
            // `seen`.
            if (!ink.At(next.x, next.y)) continue;
            auto&& marked = seen[static_cast<std::size_t>(next.y * ink.width + next.x)];
            if (marked) continue;
            marked = true;
            open.push_back(next);
        }
    }
    return patch;
}

}  // namespace

void PixelBox::Add(int x, int y) {
    // The first pixel replaces the empty box. Merging (5, 7) into it would leave left and top at
    // 0.
    if (Empty()) {
        *this = {x, y, x, y};
        return;
    }
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
}

PixelBox Ink::Box() const {
    PixelBox box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)) box.Add(x, y);
        }
    }
    return box;
}

Ink Ink::Body(double share) const {
    std::vector<bool> seen(cells.size());
    std::vector<std::vector<Pixel>> patches;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) && !seen[index(x, y)]) patches.push_back(patchAt(*this, {x, y}, seen));
        }
    }
    std::size_t largest = 0;
    for (const auto& patch : patches) largest = std::max(largest, patch.size());
    Ink body(width, height);
    for (const auto& patch : patches) {
        // With a share of 0.25 and a largest patch of 1000 pixels, one of 249 is dropped and one
        // of 250 stays. Without any ink the result is blank.
        if (static_cast<double>(patch.size()) < share * static_cast<double>(largest)) continue;
        for (const Pixel pixel : patch) body.Set(pixel.x, pixel.y, true);
    }
    return body;
}

// Zhang and Suen's thinning: peel the edges in two alternating passes until nothing more can go.
Ink Ink::CentreLine() const {
    Ink line = *this;
    auto peel = [&line](bool firstPass) {
        // Pixels are collected first and cleared after the scan, so that each is judged on the
        // same state of the line.
        std::vector<Pixel> gone;
        for (int y = 0; y < line.height; ++y) {
            for (int x = 0; x < line.width; ++x) {
                if (!line.At(x, y)) continue;
                std::array<bool, 8> around{};
                for (std::size_t i = 0; i < neighbours.size(); ++i) {
                    around[i] = line.At(x + neighbours[i].x, y + neighbours[i].y);
                }
                const auto inked = std::ranges::count(around, true);
                int changes = 0;
                // Counts the steps from paper to ink around the ring. Exactly one means the inked
                // neighbours form a single run; a pixel with ink only north and south counts two
                // and stays, as it joins them.
                for (std::size_t i = 0; i < around.size(); ++i) changes += !around[i] && around[(i + 1) % 8];
                const bool north = around[0];
                const bool east = around[2];
                const bool south = around[4];
                const bool west = around[6];
                // The first pass takes pixels with paper to the east or south, or to both north
                // and west; the second mirrors this. In an upright stroke two pixels wide, the
                // first pass takes the right column and leaves the left one standing.
                const bool opens = firstPass ? !(north && east && south) && !(east && south && west)
                                             : !(north && east && west) && !(north && south && west);
                // A pixel with one inked neighbour is the end of a line and stays, or strokes
                // would shrink from their tips.
                if (inked >= 2 && inked <= 6 && changes == 1 && opens) gone.push_back({x, y});
            }
        }
        for (const Pixel pixel : gone) line.Set(pixel.x, pixel.y, false);
        return !gone.empty();
    };
    // A single | runs both passes in every round, where || would skip one as soon as the other had
    // removed something.
    while (peel(true) | peel(false)) {
    }
    return line;
}

}  // namespace naskh
