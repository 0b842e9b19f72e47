/*
 * Reads the letter templates from a JSON file once, at construction, and looks them up by name and
 * variation. The list does not change afterwards, so a reference from Find holds as long as this
 * object does.
 */
#include "menu/recognizer/GlyphTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "libs/utils.h"

namespace qalam {
namespace {

GlyphStroke readStroke(const Json& record) {
    // The score and the points are required, and at() throws without them; a missing fill means
    // that the child traces the stroke.
    GlyphStroke stroke{.score = record.at("score"), .fill = record.value("fill", false)};
    for (const Json& point : record.at("points")) stroke.points.push_back({point.at("x"), point.at("y")});
    return stroke;
}

Glyph readGlyph(const Json& record) {
    Glyph glyph{Name(record.at("name").get<std::string>()), Name(record.at("variation").get<std::string>())};
    for (const Json& stroke : record.at("strokes")) glyph.strokes.push_back(readStroke(stroke));
    return glyph;
}

}  // namespace

GlyphTemplates::GlyphTemplates(Storage& storage) {
    for (const Json& record : loadJSON(storage, "data/newGlyphs.json")) glyphs.push_back(readGlyph(record));
}

const Glyph& GlyphTemplates::Find(Name name, Name variation) const {
    // The search runs in file order, so the first of two equal forms wins.
    const auto found = std::ranges::find_if(
        glyphs, [&](const Glyph& glyph) { return glyph.name == name && glyph.variation == variation; });
    Require(found != glyphs.end(), "no glyph template {}{}", name.Text(), variation.Text());
    return *found;
}

}  // namespace qalam
