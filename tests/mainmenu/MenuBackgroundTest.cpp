/*
 * Feeds the menu's background with frame times and checks that the landscape and the animals stay
 * where they belong. OnFrame takes a running time in seconds, which need not begin at 0, so the
 * tests open the menu at different moments. The parts are found by their place on the stage.
 */
#include "mainmenu/MenuBackground.h"

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "support/Descendants.h"
#include "support/Harness.h"

namespace qalam {
namespace {

/// Whether pieces of the landscape cover the lower edge of the screen from one side to the other.
bool coversTheBottom(const Group& landscape, const Viewport& viewport) {
    std::vector<Rect> pieces;
    for (const Image* piece : DescendantsOf<Image>(landscape)) {
        // Pictures lying directly in the landscape are left out. The small margin closes gaps that
        // come from rounding.
        if (piece->Parent() != &landscape) pieces.push_back(BoundsOnStage(*piece).Grown(0.01F));
    }
    for (float x = 0; x <= contentWidth; x += 4) {
        const auto covers = [&](const Rect& piece) { return piece.Contains({x, viewport.Bottom()}); };
        if (std::ranges::none_of(pieces, covers)) return false;
    }
    return true;
}

TEST(MenuBackground, TheLandscapeNeverSwingsOffTheScreenWheneverTheMenuOpens) {
    for (const Vec2 screen : {Vec2{800, 600}, Vec2{2400, 1080}}) {
        for (const double opening : {0.0, 1.6, 6.6}) {
            Harness game({.screen = screen});
            MenuBackground background(game.GetContext(), game.GetStage());
            const Group& landscape = *DescendantsOf<Group>(game.GetStage()).front();
            // 14 seconds are run from each opening time, and the first uncovered frame ends the
            // test.
            for (int update = 0; update < 14 * updatesPerSecond; ++update) {
                background.OnFrame(opening + update * updateStep);
                ASSERT_TRUE(coversTheBottom(landscape, game.GetStage().viewport)) << opening << " + " << update;
            }
        }
    }
}

TEST(MenuBackground, TenAnimalsStartWithoutAJumpAndComeBackUnmirrored) {
    Harness game;
    MenuBackground background(game.GetContext(), game.GetStage());
    // The animals must be the last thing that the background adds to the stage. If that is no
    // group, the cast throws.
    const auto& animals = dynamic_cast<const Group&>(*game.GetStage().GetChildren().back()).GetChildren();
    ASSERT_EQ(animals.size(), 10U);
    const DisplayObject& first = *animals.front();
    const float start = first.X();
    constexpr double opening = 15;
    background.OnFrame(opening);
    // Movement counts from the first frame, so opening at 15 seconds must not shift an animal.
    EXPECT_EQ(first.X(), start);
    for (const auto& animal : animals) EXPECT_LT(animal->scale.x, 0);

    for (int update = 1; update < 30 * updatesPerSecond; ++update) {
        background.OnFrame(opening + update * updateStep);
        // The allowed range is x -200 to 1224.
        for (const auto& animal : animals) ASSERT_NEAR(animal->X(), 512, 712);
    }
    // A positive scale means that an animal has turned round, which at least half of them must
    // have done by now.
    EXPECT_GE(std::ranges::count_if(animals, [](const auto& animal) { return animal->scale.x > 0; }), 5);
}

}  // namespace
}  // namespace qalam
