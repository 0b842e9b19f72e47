/*
 * Turns an SVG drawing into glyphs: each group directly under the svg root becomes one form, and
 * each child of the group one stroke, kept in document order. Paths are sampled into points, a
 * circle becomes the single point that marks a dot, and a use element borrows a path from the
 * defs.
 */
#include "Glyph.h"

#include <pugixml.hpp>

namespace bake {
namespace {

constexpr double defaultScore = 0.7;

pugi::xml_node sharedPath(pugi::xml_node use) {
    const std::string reference = use.attribute("href").value();
    const pugi::xml_node shared = use.root().child("svg").child("defs");
    // The id is what follows the #, so "#body" looks for a path called "body" directly inside
    // defs.
    const auto path = shared.find_child_by_attribute("path", "id", Split(reference, '#').back().c_str());
    if (!path) throw std::invalid_argument("no shared path " + reference);
    return path;
}

Stroke readStroke(pugi::xml_node node) {
    const std::string_view element = node.name();
    if (element == "use") {
        // Letters that share a body may still be held to it differently, as where a dot makes the letter harder.
        Stroke shared = readStroke(sharedPath(node));
        // A score on the use wins, then one on the shared path, then the default.
        shared.score = node.attribute("data-score").as_double(shared.score);
        return shared;
    }
    const double score = node.attribute("data-score").as_double(defaultScore);
    if (element == "path") return {score, SampleCentreLine(node.attribute("d").value())};
    if (element == "circle") return {score, {{node.attribute("cx").as_float(), node.attribute("cy").as_float()}}};
    throw std::invalid_argument("a stroke is not a path, a use or a circle");
}

}  // namespace

std::vector<Glyph> ReadGlyphs(const Path& drawing) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(drawing.c_str()); !parsed) {
        throw ContentError(drawing, parsed.description());
    }
    std::vector<Glyph> glyphs;
    for (const pugi::xml_node group : document.child("svg").children("g")) {
        Glyph glyph{drawing, group.attribute("data-letter").value(), group.attribute("data-form").value()};
        try {
            for (const pugi::xml_node node : group.children()) glyph.strokes.push_back(readStroke(node));
        } catch (const std::invalid_argument& error) {
            // The stroke readers do not know which form they are in, so its name is added here.
            throw ContentError(drawing, glyph.letter + " " + glyph.form + ": " + error.what());
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

}  // namespace bake
