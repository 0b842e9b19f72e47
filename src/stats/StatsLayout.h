#pragma once

#include "engine/display/Viewport.h"

namespace qalam {

/// Where the parts of a statistics page stand on one shape of screen.
class StatsLayout {
public:
    explicit StatsLayout(const Viewport& viewport);

    /// 1 on a screen that shows the whole stage, less on a wider one.
    float Scale() const { return scale; }

    /// The middle line of the reeds that enclose the rows.
    const Rect& Frame() const { return frame; }
    float RowHeight() const;
    /// The middle of a row, counted from 0 at the top.
    float RowY(int row) const;

    Rect Title() const;
    Rect BackIcon() const;
    /// The arrow that turns the page by +1 or -1. Pages run from right to left.
    Rect Arrow(int step) const;

private:
    float headerY() const { return (visible.y + frame.y) / 2; }

    Rect visible;
    float scale;
    Rect frame;
};

}  // namespace qalam
