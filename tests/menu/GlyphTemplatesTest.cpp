#include <gtest/gtest.h>

#include "support/Slate.h"

namespace qalam {
namespace {

/// Every form of every letter, through the real painter and recognizer, on a screen of the given size.
class EveryForm : public testing::TestWithParam<Vec2> {
protected:
    static constexpr int tries = 100;

    /// Counts the tries that succeed. Their thousands of log lines would bury a failure.
    static int successes(const std::function<bool()>& attempt) {
        testing::internal::CaptureStdout();
        int count = 0;
        for (int i = 0; i < tries; ++i) count += attempt();
        testing::internal::GetCapturedStdout();
        return count;
    }

    static std::string nameOf(const Glyph& glyph) {
        return std::string(glyph.name.Text()).append(glyph.variation.Text());
    }

    const Viewport viewport = Viewport::ForScreen(GetParam());
    Random random{1};
};

TEST_P(EveryForm, AcceptsTheExactTraceAndRejectsItBackwards) {
    ASSERT_EQ(Templates().All().size(), 100);
    for (const Glyph& glyph : Templates().All()) {
        Handwriting strokes = ExactHandwriting(glyph, viewport);
        EXPECT_TRUE(Slate(glyph, viewport).Completes(strokes)) << nameOf(glyph);
        std::ranges::reverse(strokes.front());
        EXPECT_FALSE(Slate(glyph, viewport).Accepts(strokes.front())) << nameOf(glyph);
    }
}

TEST_P(EveryForm, AcceptsAChildsHand) {
    for (const Glyph& glyph : Templates().All()) {
        const auto write = [&] { return Slate(glyph, viewport).Completes(ChildHandwriting(glyph, viewport, random)); };
        EXPECT_GE(successes(write), 95) << nameOf(glyph);
    }
}

TEST_P(EveryForm, RejectsScribbles) {
    for (const Glyph& glyph : Templates().All()) {
        const auto scribble = [&] { return Slate(glyph, viewport).Accepts(Scribble(viewport, random)); };
        EXPECT_LE(successes(scribble), 5) << nameOf(glyph);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryForm, testing::Values(Vec2{1024, 768}, Vec2{1600, 720}),
                         [](const auto& screen) { return screen.index == 0 ? "Tablet" : "Phone"; });

TEST(GlyphTemplates, AlifTakesAnyRoughlyUprightLine) {
    const Glyph& alif = Templates().Find("alif", "isolated");
    for (const float lean : {-90.F, -40.F, 0.F, 40.F, 90.F}) {
        EXPECT_TRUE(Slate(alif).Completes({{{290, 230}, {290 + lean, 530}}})) << lean;
    }
    EXPECT_FALSE(Slate(alif).Completes({{{200, 230}, {400, 530}}}));
}

TEST(GlyphTemplates, TheFinalAynSetsTheSizeOfTheOthers) {
    const Glyph& ayn = Templates().Find("3yn", "final");
    ASSERT_EQ(ayn.strokes.size(), 1);
    const GlyphStroke& stroke = ayn.strokes.front();
    EXPECT_FLOAT_EQ(stroke.score, 0.7F);
    EXPECT_EQ(stroke.points.size(), 110);
    EXPECT_EQ(stroke.points.front(), (Vec2{94.65F, 0}));
    EXPECT_EQ(stroke.points.back(), (Vec2{57.74F, 82.92F}));
    EXPECT_NEAR(ayn.Box().x, -48.1, 0.05);
    EXPECT_NEAR(ayn.Box().y, -63.77, 0.05);
    EXPECT_NEAR(ayn.Box().Bottom(), 96.37, 0.05);
}

}  // namespace
}  // namespace qalam
