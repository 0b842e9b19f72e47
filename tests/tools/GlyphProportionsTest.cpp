/*
 * Checks drawn letters against reference figures and against each other. Each drawing is placed
 * beside an alif 160 high, and heights and depths are measured as shares of it, above and below
 * the baseline at y = 0. Stances compare a form with its reference, while relations compare parts
 * of a form or forms with one another. Helpers build the SVG, run the check and look up a single
 * relation.
 */
#include <gmock/gmock.h>

#include "glyphs/Proportions.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using testing::HasSubstr;

/// 160 high, as the game's alif is.
constexpr std::string_view alif = "<g data-letter='alif' data-form='isolated'><path d='M0 -160 V0'/></g>";

std::string form(const std::string& letter, const std::string& variation, const std::string& strokes) {
    return "<g data-letter='" + letter + "' data-form='" + variation + "'>" + strokes + "</g>";
}

std::string path(const std::string& data) {
    return "<path d='" + data + "'/>";
}

/// The forms beside the alif; every form is given a reference unless one is set.
ProportionFindings check(const std::string& forms, References references = {}) {
    const qalam::TemporaryFolder folder;
    const Path file = folder.Path() / "letters.svg";
    WriteFile(file, "<svg>" + std::string(alif) + forms + "</svg>");
    const std::vector<Glyph> glyphs = ReadGlyphs(file);
    for (const Glyph& glyph : glyphs) references.try_emplace(glyph.letter + glyph.form);
    return CheckProportions(glyphs, references);
}

// Takes the first finding whose rule begins with the given text and whose form matches exactly,
// such as "mim isolated". Gives null if there is none. The pointer leads into the findings, which
// must outlive it.
const RelationFinding* relation(const ProportionFindings& findings, std::string_view rule, std::string_view form) {
    const auto found = std::ranges::find_if(findings.relations, [&](const RelationFinding& finding) {
        return finding.rule.starts_with(rule) && finding.form == form;
    });
    return found == findings.relations.end() ? nullptr : &*found;
}

TEST(GlyphProportions, HoldsEveryFormToThePrintUnlessAFigureIsSetByHand) {
    const qalam::TemporaryFolder folder;
    WriteFile(folder.Path() / "print.tsv",
              "letter\tform\theight\tdepth\nalif\tisolated\t1\t0\ndal\tisolated\t0.30\t0\nra2\tisolated\t0.30\t0.20\n");
    // A dash leaves the printed figure in force: dal gets its height from here and keeps the depth
    // of 0 from the print.
    WriteFile(folder.Path() / "hand.tsv", "letter\tform\theight\tdepth\treason\ndal\tisolated\t0.45\t-\tits knot\n");
    const References references = ReadReferences(folder.Path() / "print.tsv", folder.Path() / "hand.tsv");

    // Half an alif high, where the hand asks 0.45 and the print 0.30; a tail 0.45 deep, where the print has 0.20.
    const ProportionFindings findings =
        check(form("dal", "isolated", path("M30 -80 L30 0 H-30")) + form("ra2", "isolated", path("M20 -48 L0 72")),
              references);
    ASSERT_EQ(findings.stances.size(), 3);
    EXPECT_TRUE(findings.stances[0].holds);
    EXPECT_TRUE(findings.stances[1].holds) << findings.Table();
    // 80 of 160 is 0.5, close enough to 0.45 but not to the printed 0.30.
    EXPECT_DOUBLE_EQ(findings.stances[1].measured.height, 0.5);
    EXPECT_FALSE(findings.stances[2].holds);
    // 72 of 160 is 0.45. Its height, 48 of 160, matches the printed 0.30 exactly, so the depth
    // alone makes this stance fail.
    EXPECT_NEAR(findings.stances[2].measured.depth, 0.45, 1e-6);
    EXPECT_FALSE(findings.AllHold());
    EXPECT_THAT(findings.Table(), HasSubstr("print 0.30 0.00: its knot"));

    // The print has no final kaf, and a figure set by hand may only amend a printed one.
    WriteFile(folder.Path() / "hand.tsv", "letter\tform\theight\tdepth\treason\nkaf\tfinal\t1\t-\tnot printed\n");
    EXPECT_THROW(ReadReferences(folder.Path() / "print.tsv", folder.Path() / "hand.tsv"), ContentError);
}

TEST(GlyphProportions, FindsTheFormsThatATeacherWouldSendBack) {
    struct Case {
        std::string rule;
        std::string form;
        std::string sound;
        std::string broken;
    };
    const std::string waw = form("waw", "isolated", path("M10 -30 L10 0 L-20 64"));
    const std::string body = path("M50 -30 V0 H-50");
    // Sound and broken drawings differ in one number. Dal goes from 100 high to 120, the tail of
    // ra2 from 60 deep to 70 beside the 64 of waw, and the tooth of ba2 from 64 to 80. The first
    // tooth of sen sinks from 50 to 40, below the second, and the dot moves from 22 under the line
    // to 15.
    const Case cases[] = {
        {"small letter", "dal isolated", form("dal", "isolated", path("M30 -100 L30 0 H-30")),
         form("dal", "isolated", path("M30 -120 L30 0 H-30"))},
        {"tail", "ra2 isolated", waw + form("ra2", "isolated", path("M20 -40 L0 60")),
         waw + form("ra2", "isolated", path("M20 -40 L0 70"))},
        {"initial tooth", "ba2 initial", form("ba2", "initial", path("M10 -64 L10 0 H-40")),
         form("ba2", "initial", path("M10 -80 L10 0 H-40"))},
        {"first tooth", "sen isolated", form("sen", "isolated", path("M60 -50 L50 0 L40 -50 L30 0 L20 -48 L10 0 H-40")),
         form("sen", "isolated", path("M60 -40 L50 0 L40 -50 L30 0 L20 -48 L10 0 H-40"))},
        {"dot 1", "ba2 isolated", form("ba2", "isolated", body + "<circle cy='22'/>"),
         form("ba2", "isolated", body + "<circle cy='15'/>")},
    };
    for (const Case& example : cases) {
        // Without the sound drawing, a rule that refused everything would pass this test too.
        const ProportionFindings sound = check(example.sound);
        const ProportionFindings broken = check(example.broken);
        // Stops the test if the rule gave no finding, since the lines below dereference the
        // pointer.
        ASSERT_TRUE(relation(sound, example.rule, example.form)) << example.rule;
        ASSERT_TRUE(relation(broken, example.rule, example.form)) << example.rule;
        EXPECT_TRUE(relation(sound, example.rule, example.form)->holds) << sound.Table();
        EXPECT_FALSE(relation(broken, example.rule, example.form)->holds) << broken.Table();
    }
}

TEST(GlyphProportions, NamesTheFormWhoseLoopTurnsTheOtherWay) {
    // With y pointing down, this stroke runs right, up, left and down again, crossing itself at
    // (-30, 0). The other is its mirror image in the baseline.
    const std::string anticlockwise = path("M-40 0 L0 0 L0 -40 L-30 -40 L-30 10");
    const std::string clockwise = path("M-40 0 L0 0 L0 40 L-30 40 L-30 -10");
    const ProportionFindings findings =
        check(form("mim", "isolated", clockwise) + form("mim", "initial", anticlockwise) +
              form("mim", "medial", anticlockwise));
    ASSERT_EQ(findings.relations.size(), 3);
    EXPECT_EQ(relation(findings, "loop", "mim isolated")->value, "clockwise");
    EXPECT_FALSE(relation(findings, "loop", "mim isolated")->holds);
    EXPECT_TRUE(relation(findings, "loop", "mim initial")->holds);
    EXPECT_TRUE(relation(findings, "loop", "mim medial")->holds);

    // The direction is judged by the majority of a letter's forms. Two against one singles out the
    // isolated form; one against one has no majority, so both fail, even the initial form that
    // held before.
    const ProportionFindings even = check(form("mim", "isolated", clockwise) + form("mim", "initial", anticlockwise));
    EXPECT_FALSE(relation(even, "loop", "mim isolated")->holds);
    EXPECT_FALSE(relation(even, "loop", "mim initial")->holds);
}

}  // namespace
}  // namespace bake
