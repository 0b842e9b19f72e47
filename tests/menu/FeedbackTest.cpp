/*
 * Checks that the spoken lines of a demonstration take turns, and that the star show over a
 * finished letter gives each stroke its stars, ends on time and fits a wide screen.
 */
#include <gtest/gtest.h>

#include "menu/Feedback.h"
#include "support/Harness.h"
#include "support/Slate.h"

namespace qalam {
namespace {

TEST(Feedback, TakesTheLetMeShowYouLinesInTurn) {
    Harness harness;
    Feedback feedback(harness.GetContext(), harness.GetStage());
    // ZK-4 comes first and ZK-3 last; the test waits for each line to end before it asks for the
    // next.
    for (const char* line : {"ZK-4", "ZK-5", "ZK-6", "ZK-3"}) {
        bool ended = false;
        feedback.LetMeShowYou([&] { ended = true; });
        EXPECT_EQ(harness.TimesPlayed(line), 1) << line;
        EXPECT_TRUE(harness.RunUntil(10, [&] { return ended; }));
    }
}

TEST(SuccessStars, EveryStrokeGetsAStarAndTheLastOneEndsTheShow) {
    Harness harness;
    auto& stars = harness.GetStage().Add<SuccessStars>(harness.GetContext().images);
    int endings = 0;
    // A stroke 95 long gives ten stars, while one 2 long and one that is a single point still give
    // one each.
    stars.Show({.strokes = {{.points = {{0, 0}, {95, 0}}}, {.points = {{0, 20}, {2, 20}}}, {.points = {{0, 40}}}}},
               [&] { ++endings; });
    EXPECT_EQ(stars.GetChildren().size(), 10 + 1 + 1);
    // The show lasts between 1.1 and 1.2 seconds and has cleared its stars by the time the end is
    // checked.
    harness.Run(1.1F);
    EXPECT_EQ(endings, 0);
    harness.Run(0.1F);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(stars.GetChildren().empty());
}

TEST(SuccessStars, StayOnTheWidestScreen) {
    Harness harness({.screen = {1600, 720}});
    const Rect visible = harness.GetStage().viewport.visible;
    for (const Glyph& glyph : Templates().All()) {
        const Owned stars(harness.GetStage().Add<SuccessStars>(harness.GetContext().images));
        stars->Show(glyph, {});
        const Rect box = stars->LocalBounds().Grown(40);
        EXPECT_TRUE(visible.Contains({box.x, box.y}) && visible.Contains({box.Right(), box.Bottom()}))
            << glyph.name.Text();
    }
}

}  // namespace
}  // namespace qalam
