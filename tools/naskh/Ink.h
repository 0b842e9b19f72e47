#pragma once

#include <vector>

namespace naskh {

/// A box of pixels, inclusive on every side.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool Empty() const { return right < left; }
    void Add(int x, int y);
};

/// A printed letter as a field of pixels that are ink or paper.
class Ink {
public:
    Ink(int width, int height) : width(width), height(height), cells(static_cast<std::size_t>(width * height)) {}

    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && cells[index(x, y)]; }
    void Set(int x, int y, bool ink) { cells[index(x, y)] = ink; }
    PixelBox Box() const;

    /// The largest connected patch of ink, with every patch at least `share` of its size: the body, without its
    /// dots and small marks.
    Ink Body(double share) const;

    /// Thins the strokes to lines one pixel wide down their middle, as a pen's centre line.
    Ink CentreLine() const;

    const int width;
    const int height;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }

    std::vector<bool> cells;
};

}  // namespace naskh
