/*
 * Writes small SVG files, reads them back as glyphs and checks both the strokes obtained and the
 * drawing rules. Shared paths sit in defs and are drawn by reference, so one body can serve
 * several forms. A faulty drawing must end in a ContentError that names the file, the letter and
 * the form, whether reading or checking finds the fault.
 */
#include <gmock/gmock.h>

#include "glyphs/Rules.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

// Bakes one form of ba2. The shared body falls from (50, -60) to the baseline at y = 0 and runs
// left to x = -50; the cases below depend on these figures.
void bakeForm(const std::string& form, const std::string& strokes) {
    const qalam::TemporaryFolder folder;
    const Path file = folder.Path() / "letter.svg";
    WriteFile(file, "<svg><defs><path id='body' d='M50 -60 V0 H-50'/></defs><g data-letter='ba2' data-form='" + form +
                        "'>" + strokes + "</g></svg>");
    CheckRules(ReadGlyphs(file).at(0));
}

TEST(GlyphBake, KeepsCornersAmongEvenlySpacedPoints) {
    // Each straight part is divided by itself: 11 becomes two steps of 5.5, and 5 stays whole.
    // Even steps over the full length of 16 could miss the corner at (11, 0).
    EXPECT_THAT(SampleCentreLine("M0 0 H11 V5"),
                testing::ElementsAre(Vec2{0, 0}, Vec2{5.5F, 0}, Vec2{11, 0}, Vec2{11, 5}));
}

TEST(GlyphBake, AFormMayHoldASharedBodyToAScoreOfItsOwn) {
    const qalam::TemporaryFolder folder;
    const Path file = folder.Path() / "letters.svg";
    WriteFile(file,
              "<svg><defs><path id='body' data-score='0.8' d='M50 -60 V0 H-50'/></defs>"
              "<g data-letter='dal' data-form='isolated'><use href='#body'/></g>"
              "<g data-letter='dhal' data-form='isolated'><use href='#body' data-score='0.6'/></g></svg>");
    const std::vector<Glyph> glyphs = ReadGlyphs(file);
    // The score on the path is the default, and one on the use element overrides it for that form
    // without touching the points.
    EXPECT_DOUBLE_EQ(glyphs.at(0).strokes.at(0).score, 0.8);
    EXPECT_DOUBLE_EQ(glyphs.at(1).strokes.at(0).score, 0.6);
    EXPECT_EQ(glyphs.at(0).strokes.at(0).points, glyphs.at(1).strokes.at(0).points);
}

TEST(GlyphBake, NamesTheFileAndTheFormThatBreakARule) {
    const std::string body = "<use href='#body'/>";
    EXPECT_NO_THROW(bakeForm("initial", body + "<circle cy='30'/>"));

    // The body starts at y = -60, so it cannot serve a final form, which has to start on the
    // baseline. It ends at x = -50, so a dot at -60 lies left of the join. A circle without cx
    // sits at 0, as SVG defines, which puts the two dots 20 apart.
    const std::array<std::string, 3> cases[] = {
        {"isolated", "<use href='#boat'/>", "no shared path #boat"},
        {"isolated", "<path d='M0 0 l5 5'/>", "unsupported path command l"},
        {"isolated", "<path d='M-50 0 L50 10'/>", "too flat"},
        {"isolated", body + "<circle cy='150'/>", "too large"},
        {"isolated", body + "<circle cy='30'/><circle cx='20' cy='30'/>", "too close"},
        {"isolated", body + "<circle cy='30'/>" + body, "a line after a dot"},
        {"final", body, "does not start on the baseline"},
        {"initial", body + "<circle cx='-60' cy='30'/>", "left of its join"},
    };
    for (const auto& broken : cases) {
        using testing::HasSubstr;
        const auto message = AllOf(HasSubstr("letter.svg: ba2 " + broken[0]), HasSubstr(broken[2]));
        EXPECT_THAT([&] { bakeForm(broken[0], broken[1]); }, testing::ThrowsMessage<ContentError>(message));
    }
}

}  // namespace
}  // namespace bake
