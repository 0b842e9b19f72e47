/*
 * Parses an SVG once, checks it, and keeps two renderers of it: one as it is written, and one with
 * the hidden children of the root shown. Whatever is traced, cut or made into an icon or emblem
 * passes through `render`, which maps an area of the drawing onto a cairo canvas and hands back
 * straight-alpha pixels. Outlines come from those pixels, so icons and emblems are fitted to what
 * is really painted. The constructor sets the view box and scale before it loads the renderers,
 * since loading reads the view box.
 */
#include "art/Drawing.h"

#include <librsvg/rsvg.h>

#include <array>
#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

/// One pixel of a high-resolution sheet.
constexpr float rim = 0.5F;
// The largest frame an icon may fill, rim included.
constexpr Vec2 iconSize{110, 90};
// Counted per unit of the stage, as `Trace` multiplies by the drawing's scale too.
constexpr float tracingPixelsPerUnit = 4;
/// Room for the blurs and joins that the renderer's own estimate of a layer's extent leaves out.
constexpr float tracingSlack = 6;
// Out of 255, so alphas of 1 to 3 count as clear and the faint tail of a blur does not widen an
// outline.
constexpr int faintestTracedAlpha = 4;
/// The clear rim around an emblem, as a share of its side.
constexpr float emblemRim = 1.0F / 16;
/// The renderer cannot turn a faded group, so an emblem is drawn upright, this many times finer, and then turned.
constexpr float emblemSupersampling = 2;

using Renderer = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Tells layers from children such as `defs` or `style`, which paint nothing themselves.
bool paints(pugi::xml_node node) {
    constexpr std::array<std::string_view, 11> painters{"g",    "use",     "path",     "rect", "circle", "ellipse",
                                                        "line", "polygon", "polyline", "text", "svg"};
    return std::ranges::find(painters, node.name()) != painters.end();
}

// Only the attribute counts, not a style, and `Load` shows a child again by dropping that same
// attribute.
bool isHidden(pugi::xml_node node) {
    return std::string_view(node.attribute("display").value()) == "none";
}

// Appending does not look for an attribute of the same name, so the old one has to go first.
void setAttribute(pugi::xml_node node, const char* name, float value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

// Commas and spaces part the numbers in any mix, so "0,0 10, 20" gives four. A missing attribute
// reads as empty text and fails on the count.
std::vector<float> readNumbers(pugi::xml_node node, const char* attribute, std::size_t count, const Source& source) {
    std::string text = node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::vector<float> numbers;
    for (const std::string& word : Split(text, ' ')) {
        if (!word.empty()) numbers.push_back(source.Number(word));
    }
    if (numbers.size() != count) source.Fail(std::string(attribute) + " needs " + std::to_string(count) + " numbers");
    return numbers;
}

// Divides the alpha back out, rounding to the nearest: red 64 under alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Clear pixels return early, as there is nothing to divide by.
Pixel straighten(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((premultiplied >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Paints onto pixels as cairo has them, premultiplied, and hands them back straight.
template <typename Paint>
Bitmap paintOnto(int width, int height, Paint paint) {
    // The default initialiser of `pixels` sizes it from these two numbers.
    Bitmap bitmap{width, height};
    std::vector<std::uint32_t> canvas(bitmap.pixels.size());
    // Cairo draws straight into `canvas`, which therefore has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    std::ranges::transform(canvas, bitmap.pixels.begin(), straighten);
    return bitmap;
}

// The inverse of `straighten`, also rounding to the nearest: 128 under alpha 128 becomes 64, which
// `straighten` turns back into 128.
std::uint32_t premultiply(Pixel pixel) {
    const auto channel = [&](std::uint8_t value, int shift) {
        return ((static_cast<std::uint32_t>(value) * pixel.a + 127) / 255) << shift;
    };
    return static_cast<std::uint32_t>(pixel.a) << 24 | channel(pixel.r, 16) | channel(pixel.g, 8) | channel(pixel.b, 0);
}

/// `picture` mapped by `toPixels` into a square of `side` pixels.
Bitmap turned(const Bitmap& picture, const Affine& toPixels, int side) {
    // The surface borrows these pixels, so they must stay in place until it is destroyed.
    std::vector<std::uint32_t> source(picture.pixels.size());
    std::ranges::transform(picture.pixels, source.begin(), premultiply);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(source.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height, picture.width * 4);
    Bitmap result = paintOnto(side, side, [&](cairo_t* cairo) {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, toPixels.xAxis.x, toPixels.xAxis.y, toPixels.yAxis.x, toPixels.yAxis.y,
                          toPixels.origin.x, toPixels.origin.y);
        // The matrix must be set before the source, because cairo places a source by the matrix in
        // force at that moment.
        cairo_set_matrix(cairo, &matrix);
        cairo_set_source_surface(cairo, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
        cairo_paint(cairo);
    });
    cairo_surface_destroy(surface);
    return result;
}

/// The outer corners of the first and the last painted pixel of each row.
std::vector<Vec2> rowEnds(const Bitmap& bitmap) {
    std::vector<Vec2> corners;
    for (int y = 0; y < bitmap.height; ++y) {
        // `right` is one past the last painted pixel, so the two meet when the row is empty.
        int left = 0, right = bitmap.width;
        while (left < right && bitmap.At(left, y).a < faintestTracedAlpha) ++left;
        while (left < right && bitmap.At(right - 1, y).a < faintestTracedAlpha) --right;
        if (left == right) continue;
        // Takes whole pixels, not their centres: paint from pixel 3 to 5 in row 2 gives x of 3 and
        // 6, each at y of 2 and 3.
        for (const int x : {left, right}) {
            for (const int edge : {y, y + 1}) corners.push_back({static_cast<float>(x), static_cast<float>(edge)});
        }
    }
    return corners;
}

// Forgives float noise, so 12.0004 stays 12 while 12.01 becomes 13.
Vec2 roundedUp(Vec2 size) {
    constexpr float roundingError = 0.001F;
    return {std::ceil(size.x - roundingError), std::ceil(size.y - roundingError)};
}

}  // namespace

struct Drawing::Document {
    Path file;
    // Kept as read, because `SourceAt` counts its line breaks to turn an offset into a line
    // number. It is initialised from `file`, which must stay declared above it.
    std::string text = ReadFile(file);
    pugi::xml_document xml;
    Rect viewBox;
    float scale = 1;
    // Both renderers start out null, as they can only be loaded once the view box is known.
    Renderer asDrawn{nullptr, g_object_unref};
    Renderer allShown{nullptr, g_object_unref};

    pugi::xml_node Root() const { return xml.document_element(); }
    // Laying the document out at its own view box makes the renderer's coordinates those of the
    // drawing, which `Trace` and `render` rely on.
    RsvgRectangle Viewport() const { return {viewBox.x, viewBox.y, viewBox.w, viewBox.h}; }
    // A hidden layer would come out empty from `asDrawn`, so any named layer is taken from
    // `allShown`.
    RsvgHandle* RendererFor(const std::string& layer) const { return (layer.empty() ? asDrawn : allShown).get(); }

    Source SourceAt(std::ptrdiff_t offset) const {
        return {file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
    }

    // Takes over the error and frees it, so the message is copied first. Null means success.
    void Check(GError* error) const {
        if (!error) return;
        const std::string problem = error->message;
        g_error_free(error);
        throw ContentError(file, problem);
    }

    // Works on a copy, so that `Layers` can still tell which children were hidden. Width and
    // height are overwritten with the view box's, so that whatever size the file asks for does not
    // rescale it.
    Renderer Load(bool showAll) const {
        pugi::xml_document copy;
        copy.reset(xml);
        setAttribute(copy.document_element(), "width", viewBox.w);
        setAttribute(copy.document_element(), "height", viewBox.h);
        // Only direct children of the root are shown; what is hidden deeper inside a layer stays
        // hidden.
        for (pugi::xml_node child : copy.document_element()) {
            if (showAll && isHidden(child)) child.remove_attribute("display");
        }
        std::ostringstream out;
        copy.save(out, "", pugi::format_raw);
        GError* error = nullptr;
        Renderer renderer(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(out.view().data()), out.view().size(), &error),
            g_object_unref);
        Check(error);
        return renderer;
    }

    /// The renderer passes over a broken link in silence, and the shape is just missing.
    void CheckLinks() const {
        // Matching on part of the name finds both `href` and `xlink:href`.
        for (const pugi::xpath_node& found : xml.select_nodes("//use/@*[contains(name(), 'href')]")) {
            const std::string link = found.attribute().value();
            const auto isTarget = [&](pugi::xml_node node) {
                return link == "#" + std::string(node.attribute("id").value());
            };
            // The link must be "#" and an id of this document, so a link into another file fails
            // too.
            if (!xml.find_node(isTarget)) SourceAt(found.parent().offset_debug()).Fail("nothing is named " + link);
        }
    }
};

Drawing::Drawing(const Path& file) : document(new Document{file}) {
    const pugi::xml_parse_result parsed = document->xml.load_buffer(document->text.data(), document->text.size());
    if (!parsed) document->SourceAt(parsed.offset).Fail(parsed.description());
    document->CheckLinks();

    const pugi::xml_node root = document->Root();
    const Source source = document->SourceAt(root.offset_debug());
    const std::vector<float> box = readNumbers(root, "viewBox", 4, source);
    document->viewBox = {box[0], box[1], box[2], box[3]};
    document->scale = source.Number(root.attribute("data-scale").as_string("1"));
    // Later steps divide by these sizes, so zero is refused along with negative values.
    if (std::min({box[2], box[3], document->scale}) <= 0) source.Fail("the drawing has no size");
    document->asDrawn = document->Load(false);
    document->allShown = document->Load(true);
}

// Defined here because `unique_ptr` needs the complete `Document` to delete it.
Drawing::~Drawing() = default;

float Drawing::Scale() const {
    return document->scale;
}

// Keeps the order of the file and includes hidden layers, which can still be traced and cut by
// their id.
std::vector<Layer> Drawing::Layers() const {
    std::vector<Layer> layers;
    for (const pugi::xml_node child : document->Root()) {
        if (!paints(child)) continue;
        Layer layer{.id = child.attribute("id").value(),
                    .parent = child.attribute("data-parent").value(),
                    .hidden = isHidden(child),
                    .source = document->SourceAt(child.offset_debug())};
        if (child.attribute("data-pivot")) {
            const std::vector<float> pivot = readNumbers(child, "data-pivot", 2, layer.source);
            layer.pivot = {pivot[0], pivot[1]};
        }
        layers.push_back(layer);
    }
    return layers;
}

// Renders the layer finely and takes the convex hull of its painted pixels. The renderer's own
// geometry only serves to choose how large an area to render. A layer that paints nothing gives an
// empty outline.
Outline Drawing::Trace(const std::string& layer) const {
    const RsvgRectangle viewport = document->Viewport();
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(document->RendererFor(layer), layer.empty() ? nullptr : ("#" + layer).c_str(),
                                       &viewport, &ink, nullptr, &error);
    document->Check(error);

    const Rect estimate{static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
                        static_cast<float>(ink.height)};
    // Joining in the view box keeps the area from being empty when the layer has no ink.
    const Rect area = estimate.United(document->viewBox).Grown(tracingSlack);
    const Vec2 pixels = roundedUp(area.Size() * Scale() * tracingPixelsPerUnit);
    Outline outline = ConvexHull(rowEnds(render(area, pixels, layer)));
    // Divides by the rounded pixel count, not by the nominal density: an area 20.1 wide at scale 1
    // gets 81 pixels, not 80.4, so each is 20.1 / 81 units wide.
    for (Vec2& corner : outline)
        corner = {area.x + corner.x * area.w / pixels.x, area.y + corner.y * area.h / pixels.y};
    return outline;
}

// The high version is rendered anew at twice the size, not enlarged from the low one. `size` must
// be whole, since `render` cuts off fractions.
Piece Drawing::Cut(std::string name, const Rect& area, Vec2 size, const std::string& layer) const {
    Piece piece{std::move(name), render(area, size, layer), render(area, size * 2, layer)};
    piece.low.Bleed();
    piece.high.Bleed();
    return piece;
}

// The view box is stretched to fill the rounded frame: 10.5 units at scale 3 make 31.5, drawn
// across 32.
Piece Drawing::Whole(std::string name) const {
    return Cut(std::move(name), document->viewBox, roundedUp(document->viewBox.Size() * Scale()));
}

std::vector<Piece> Drawing::Icons() const {
    const std::string name = document->Root().attribute("data-icon").value();
    if (name.empty()) return {};
    const Outline outline = Trace();
    if (outline.empty()) throw ContentError(document->file, "shows nothing to make an icon of");
    const Rect shape = BoxAround(outline);
    // The tighter side decides. A shape of 218 by 100 gets min(109 / 218, 89 / 100) = 0.5, so it
    // becomes 109 by 50 in a frame of 110 by 51.
    const float fit = std::min((iconSize.x - 2 * rim) / shape.w, (iconSize.y - 2 * rim) / shape.h);
    const Vec2 size = FrameAround(Rect::Around({}, shape.Size() * fit)).Size();
    // Dividing the frame by `fit` takes it back to drawing units, here 220 by 102, centred on the
    // shape.
    return {Cut("icons/" + name, Rect::Around(shape.Centre(), size / fit), size)};
}

Bitmap Drawing::Emblem(float degrees, int side) const {
    const Outline outline = Trace();
    if (outline.empty()) throw ContentError(document->file, "shows nothing to make an emblem of");
    // The outline is turned before it is measured, because the box around a turned shape differs
    // from its upright box.
    const Affine turn = Affine::From({}, degrees, {1, 1});
    std::vector<Vec2> corners;
    std::ranges::transform(outline, std::back_inserter(corners), [&](Vec2 corner) { return turn.Map(corner); });
    const Rect shape = BoxAround(corners);
    const float pixels = static_cast<float>(side);
    // The rim is taken off both sides: of 64 pixels, 4 stay clear at each edge and the longer side
    // fills 56.
    const float fit = pixels * (1 - 2 * emblemRim) / std::max(shape.w, shape.h);

    const Rect upright = BoxAround(outline);
    const Bitmap fine = render(upright, roundedUp(upright.Size() * fit * emblemSupersampling), "");
    // Uses the size the bitmap really got, so that rounding up does not shift the picture.
    const Affine fineToDrawing{{upright.w / static_cast<float>(fine.width), 0},
                               {0, upright.h / static_cast<float>(fine.height)},
                               {upright.x, upright.y}};
    const Vec2 centre{pixels / 2, pixels / 2};
    // `shape` was measured after turning, so its centre only needs scaling before it is moved to
    // the middle of the square.
    const Affine drawingToEmblem = Affine::From(centre - shape.Centre() * fit, degrees, {fit, fit});
    Bitmap emblem = turned(fine, drawingToEmblem * fineToDrawing, side);
    emblem.Bleed();
    return emblem;
}

Bitmap Drawing::render(const Rect& area, Vec2 pixels, const std::string& layer) const {
    GError* error = nullptr;
    Bitmap bitmap = paintOnto(static_cast<int>(pixels.x), static_cast<int>(pixels.y), [&](cairo_t* cairo) {
        // Cairo applies the later call first: the corner of `area` moves to the origin, and then
        // the area is scaled to fill the canvas.
        cairo_scale(cairo, pixels.x / area.w, pixels.y / area.h);
        cairo_translate(cairo, -area.x, -area.y);
        const RsvgRectangle viewport = document->Viewport();
        rsvg_handle_render_layer(document->RendererFor(layer), cairo, layer.empty() ? nullptr : ("#" + layer).c_str(),
                                 &viewport, &error);
    });
    // Checked only here, so that `paintOnto` has released its cairo objects before anything is
    // thrown.
    document->Check(error);
    return bitmap;
}

Rect FrameAround(const Rect& shape) {
    const Vec2 size = roundedUp(shape.Grown(rim).Size());
    return {shape.Centre().x - size.x / 2, shape.Bottom() + rim - size.y, size.x, size.y};
}

}  // namespace bake
