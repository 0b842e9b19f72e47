/*
 * Arranges captioned cells in rows, left to right, and saves them as one PNG. A caller fills a
 * group from NewCell and gives it to Place, which moves it to the cursor and grows `extent`; Save
 * takes the size of the picture from that extent. Layout is in units, which `zoom` turns into
 * pixels, and text is drawn at the zoomed size to stay sharp.
 */
#include "gallery/ContactSheet.h"

#include <cairo.h>

#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Window.h"

namespace qalam {
namespace {

// In pixels, while the sizes below are in units: at a zoom of 2 a row holds 750 units.
constexpr float pagePixels = 1500;
constexpr float margin = 6;
constexpr float captionHeight = 16;
constexpr float fontSize = 12;
constexpr float meanLetterWidth = 7;
constexpr Color paper{255, 255, 255};
constexpr Color sky{200, 233, 246};
constexpr Color captionInk{40, 50, 70};

/// White on clear, centred.
Bitmap print(const std::string& text, float zoom) {
    // Allows one font size of width per byte, which is generous: "abc" at a zoom of 2 gets 72 by
    // 32 pixels.
    Bitmap bitmap{static_cast<int>(fontSize * zoom * static_cast<float>(text.size())),
                  static_cast<int>(captionHeight * zoom)};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, fontSize * zoom);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    cairo_move_to(cairo, (bitmap.width - extents.x_advance) / 2, fontSize * zoom);
    cairo_show_text(cairo, text.c_str());
    // Cairo must finish its drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so they are found by the stride and not by the width.
        const std::uint8_t* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        for (int x = 0; x < bitmap.width; ++x) bitmap.pixels.push_back({255, 255, 255, row[x]});
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace

void ContactSheet::Place(Group& group, const Rect& content, const std::string& caption) {
    const float captionWidth = meanLetterWidth * static_cast<float>(caption.size());
    const Vec2 size{std::max(content.w, captionWidth) + 2 * margin,
                    content.h + 2 * margin + (caption.empty() ? 0 : captionHeight)};
    // A new row starts below the lowest cell so far, so cells of unequal height do not overlap. A
    // cell wider than the page is still placed, at the start of a row.
    if ((cursor.x + size.x) * zoom > pagePixels) cursor = {0, extent.y};
    const Rect cell{cursor.x, cursor.y, size.x, size.y};
    cursor.x = cell.Right();
    extent = {std::max(extent.x, cell.Right()), std::max(extent.y, cell.Bottom())};

    // The group was added to the stage before its background, which therefore has to go to the
    // back.
    stage.Add<Rectangle>(cell.Grown(-1), sky).ToBack();
    if (!caption.empty())
        AddLabel(stage, caption, captionInk).SetPosition({cell.Centre().x, cell.y + captionHeight / 2 + 2});
    // Centres the content across and rests it on the bottom margin. A box of 110 by 90 around the
    // origin, without a caption, makes a first cell of 122 by 102 and puts the group at (61, 51).
    group.SetPosition({cell.Centre().x - content.Centre().x, cell.Bottom() - margin - content.Bottom()});
}

DisplayObject& ContactSheet::AddLabel(Group& group, const std::string& text, Color color) {
    // A deque does not move its elements when it grows at the end, so the textures of earlier
    // labels stay where their images expect them.
    const Texture& texture = labels.emplace_back(print(text, zoom));
    Image& label = group.Add<Image>(TextureRegion::Whole(texture), texture.Size() / zoom);
    label.fill = color;
    return label;
}

void ContactSheet::Save(const std::filesystem::path& file) {
    Require(extent.x > 0, "there is nothing to show");
    // Rounds up to whole pixels, then derives the visible area from them, so that the scale stays
    // exactly `zoom`.
    const Vec2 pixels{std::ceil(extent.x * zoom), std::ceil(extent.y * zoom)};
    stage.viewport = {{0, 0, pixels.x / zoom, pixels.y / zoom}, zoom};
    stage.Add<Rectangle>(stage.viewport.visible, paper).ToBack();
    Window window({.width = static_cast<int>(pixels.x), .height = static_cast<int>(pixels.y), .headless = true});
    Require(window.Capture(stage).SavePng(file), "cannot write {}", file.string());
}

}  // namespace qalam
