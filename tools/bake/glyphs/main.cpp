/*
 * Bakes letter drawings into one JSON file of stroke templates, keyed by letter and form. The
 * alphabet table gives the set of forms still wanted; each drawn form is struck off that set,
 * checked and added. Whatever is left at the end has no drawing, which is an error.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "Rules.h"

namespace bake {
namespace {

using nlohmann::json;

/// The keys of all the alphabet's forms: each letter's name followed by the form's.
std::set<std::string> formsOf(const Path& alphabet) {
    // The last name, count, is the number of columns.
    enum Column { name, letter, level, forms, spoken, count };
    std::set<std::string> keys;
    for (const auto& row : ReadTable(alphabet, Column::count)) {
        for (const std::string& form : Split(row[Column::forms], ',')) keys.insert(row[Column::name] + form);
    }
    return keys;
}

double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

json toJson(const Glyph& glyph) {
    json strokes;
    for (const Stroke& stroke : glyph.strokes) {
        json points;
        for (const auto [x, y] : stroke.points) points.push_back({{"x", toHundredths(x)}, {"y", toHundredths(y)}});
        strokes.push_back({{"score", stroke.score}, {"points", points}});
    }
    return {{"name", glyph.letter}, {"variation", glyph.form}, {"strokes", strokes}};
}

void bakeGlyphs(const Arguments& arguments) {
    if (arguments.size() < 3) throw std::invalid_argument("usage: bake-glyphs OUTPUT ALPHABET DRAWING...");
    const Path alphabet = arguments[1];
    std::set<std::string> missing = formsOf(alphabet);
    json templates;
    for (const std::string& drawing : Arguments(arguments.begin() + 2, arguments.end())) {
        for (const Glyph& glyph : ReadGlyphs(drawing)) {
            const std::string key = glyph.letter + glyph.form;
            // Erasing gives 0 both for a key already struck off and for one that was not in the
            // alphabet, hence one message for two mistakes.
            if (!missing.erase(key)) throw ContentError(drawing, key + " is drawn twice, or is not in the alphabet");
            CheckRules(glyph);
            templates[key] = toJson(glyph);
        }
    }
    if (!missing.empty()) throw ContentError(alphabet, *missing.begin() + " has no drawing");
    // Written last, so that a failure above leaves no half-made output.
    WriteFile(arguments[0], templates.dump());
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, bake::bakeGlyphs);
}
