#include <gmock/gmock.h>

#include "support/ScreenName.h"
#include "support/TemplateTrials.h"

namespace qalam {
namespace {

/// Every form of every letter, through the real painter and recognizer, on a screen of the given size.
class EveryForm : public testing::TestWithParam<Vec2> {
protected:
    /// Loose enough that only a template that lets a form fall fails; the bench has the exact figures.
    static constexpr int tries = 40;
    static constexpr double leastShareOfAll = 0.92;
    static constexpr double leastShareOfAForm = 0.7;
    static constexpr int scribbles = 100;
    /// As many pairs as the templates took before they were tuned against children's hands.
    static constexpr std::size_t neighboursTakenAtMost = 16;

    /// Runs the attempts without their thousands of log lines, which would bury a failure.
    template <class Attempts>
    static auto quietly(Attempts attempts) {
        testing::internal::CaptureStdout();
        auto result = attempts();
        testing::internal::GetCapturedStdout();
        return result;
    }

    const Viewport viewport = Viewport::ForScreen(GetParam());
    Random random{1};
};

TEST_P(EveryForm, AcceptsTheExactTraceAndRejectsEachStrokeBackwards) {
    ASSERT_EQ(Templates().All().size(), 100);
    for (const Glyph& glyph : Templates().All()) {
        EXPECT_TRUE(Slate(glyph, viewport).Completes(ExactHandwriting(glyph, viewport))) << FormName(glyph);
        EXPECT_THAT(quietly([&] { return BackwardStrokesTaken(glyph, viewport); }), testing::IsEmpty())
            << FormName(glyph);
    }
}

TEST_P(EveryForm, ATypicalChildWritesAlmostEveryLetterFirstTime) {
    double sum = 0;
    for (const Glyph& glyph : Templates().All()) {
        const double share =
            quietly([&] { return ShareWrittenFirstTime(glyph, viewport, HandStyle::Typical(), random, tries); });
        EXPECT_GE(share, leastShareOfAForm) << FormName(glyph);
        sum += share;
    }
    EXPECT_GE(sum / static_cast<double>(Templates().All().size()), leastShareOfAll);
}

TEST_P(EveryForm, RejectsScribbles) {
    for (const Glyph& glyph : Templates().All()) {
        EXPECT_EQ(quietly([&] { return ScribblesTaken(glyph, viewport, random, scribbles); }), 0) << FormName(glyph);
    }
}

TEST_P(EveryForm, RarelyTakesTheExactTraceOfAnotherLetter) {
    const auto taken = quietly([&] { return NeighboursTaken(Templates().All(), viewport); });
    EXPECT_LE(taken.size(), neighboursTakenAtMost);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryForm, testing::Values(Vec2{1024, 768}, Vec2{1600, 720}), ScreenName);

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
