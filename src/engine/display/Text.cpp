/*
 * Prints the text once into a white texture, then draws that as a tinted image shifted onto the
 * pixel grid.
 */
#include "engine/display/Text.h"

#include "engine/display/Canvas.h"

namespace qalam {
namespace {

Bitmap inWhite(const Ink& ink) {
    Bitmap bitmap{ink.width, ink.height};
    bitmap.pixels.reserve(ink.coverage.size());
    // Coverage becomes alpha on white, so the tint alone gives the colour and a new `fill` needs
    // no new print.
    for (const std::uint8_t coverage : ink.coverage) bitmap.pixels.push_back({255, 255, 255, coverage});
    return bitmap;
}

/// How far a point of the stage is from the nearest corner of a pixel.
Vec2 wayToPixelGrid(const Canvas& canvas, Vec2 point) {
    // At 2 pixels per unit, a point 10.3 units from the area's edge is at pixel 20.6; the way to
    // 21 is 0.2 units.
    const Vec2 pixel = (point - Vec2{canvas.VisibleArea().x, canvas.VisibleArea().y}) * canvas.PixelsPerUnit();
    return (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / canvas.PixelsPerUnit();
}

}  // namespace

Text::Text(Font& font, std::string_view text, TextStyle style, Color color) : block(font, text, style) {
    fill = color;
}

void Text::Draw(Canvas& canvas, const Affine& toContent, float opacity) const {
    // The initial 0 makes the first draw print.
    if (printedPixelsPerUnit != canvas.PixelsPerUnit()) {
        printedPixelsPerUnit = canvas.PixelsPerUnit();
        print.emplace(inWhite(block.Print(printedPixelsPerUnit)));
    }
    // The box comes from the print's own size, not the block's, so that unscaled text maps one
    // texel to one pixel.
    const Rect box = Rect::Around({}, print->Size() / printedPixelsPerUnit);
    Affine sharp = toContent;
    sharp.origin += wayToPixelGrid(canvas, toContent.Map({box.x, box.y}));
    canvas.DrawImage(TextureRegion::Whole(*print), sharp, box, FadedFill(opacity));
}

}  // namespace qalam
