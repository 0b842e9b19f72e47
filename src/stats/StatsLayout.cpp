/*
 * Works out where the parts of a statistics page stand for one visible part of the stage; nothing
 * is drawn here. The constructor settles the scale first and the frame from it, and the rows, the
 * header line and the arrows are then derived from both on request.
 */
#include "stats/StatsLayout.h"

namespace qalam {
namespace {

constexpr float heightToSpare = 100;
constexpr float rowHeight = 70;
constexpr int rowCount = 7;

constexpr float frameLeft = 42;
constexpr float frameRight = 994;
constexpr float framePadding = 8;
constexpr float frameBottomMargin = 16;
/// Leaves more room for the title above than for the arrows below.
constexpr float frameBelowCentre = 14;

constexpr Vec2 titleSize{220, 90};
constexpr Vec2 backIconSize{64, 64};
constexpr float backIconX = 82;
constexpr Vec2 arrowSize{84, 60};
constexpr float arrowsOffCentre = 200;

}  // namespace

// A visible height up to 100 short of the stage still gives a scale of 1.
StatsLayout::StatsLayout(const Viewport& viewport)
    : visible(viewport.visible), scale(std::min(contentHeight, visible.h + heightToSpare) / contentHeight) {
    // At scale 1 this is 7 * 70 + 2 * 8 = 506.
    const float height = rowCount * RowHeight() + 2 * framePadding;
    const float bottom =
        scale < 1 ? visible.Bottom() - frameBottomMargin : visible.Centre().y + frameBelowCentre + height / 2;
    frame = {frameLeft, bottom - height, frameRight - frameLeft, height};
}

float StatsLayout::RowHeight() const {
    return rowHeight * scale;
}

float StatsLayout::RowY(int row) const {
    return frame.y + framePadding + (static_cast<float>(row) + 0.5F) * RowHeight();
}

Rect StatsLayout::Title() const {
    return Rect::Around({visible.Centre().x, headerY()}, titleSize * scale * scale);
}

Rect StatsLayout::BackIcon() const {
    return Rect::Around({backIconX, headerY()}, backIconSize * scale);
}

Rect StatsLayout::Arrow(int step) const {
    const float x = visible.Centre().x - static_cast<float>(step) * arrowsOffCentre;
    // On a shrunken page the frame ends 16 above the bottom edge, too close for arrows below it,
    // so they join the title's line.
    const float y = scale < 1 ? headerY() : (frame.Bottom() + visible.Bottom()) / 2;
    return Rect::Around({x, y}, arrowSize * scale);
}

}  // namespace qalam
