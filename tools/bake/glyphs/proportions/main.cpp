/*
 * Prints how the drawn forms measure up to the print and hand tables, and fails when a form is out
 * of proportion.
 */
#include <fmt/core.h>

#include "glyphs/Proportions.h"

namespace bake {
namespace {

void checkProportions(const Arguments& arguments) {
    if (arguments.size() < 3) throw std::invalid_argument("usage: glyph-proportions PRINT HAND DRAWING...");
    std::vector<Glyph> glyphs;
    for (const std::string& drawing : Arguments(arguments.begin() + 2, arguments.end())) {
        for (Glyph& glyph : ReadGlyphs(drawing)) glyphs.push_back(std::move(glyph));
    }
    const ProportionFindings findings = CheckProportions(glyphs, ReadReferences(arguments[0], arguments[1]));
    fmt::print("{}", findings.Table());
    // Comes after the printing, so a failed run still shows which forms missed and what they were
    // held to.
    if (!findings.AllHold()) throw std::runtime_error("the letters are out of proportion");
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBaker(argc, argv, bake::checkProportions);
}
