#include "engine/display/Stage.h"
#include "game/Camera.h"
#include "support/ScreenName.h"
#include "support/WorldFixture.h"

namespace qalam {
namespace {

/// Where the sky would show through the landscape just above the ground, the parallax layers have a gap.
class BackgroundTest : public testing::TestWithParam<Vec2> {};

bool looksAlike(Pixel a, Pixel b) {
    constexpr int tolerance = 3;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_P(BackgroundTest, TheLandscapeLeavesNoGapAnywhereTheCameraGoes) {
    // The band of the landscape that the ground strip's top edge borders, and the letter panel's width.
    constexpr float bandTop = 100;
    constexpr float bandBottom = 64;
    constexpr float panelWidth = 170;
    // Less than the width that the panel leaves in view, so that every stretch of the world is looked at.
    constexpr float stride = 400;

    World world({.screen = GetParam()});
    world.OpenAllLevels();
    Game& game = world.GetGame();
    for (Group* group :
         {&game.backLevelGroup, &game.gameGroup, &game.frontLevelGroup, &game.frontEnvironmentGroup, &game.uiGroup})
        group->isVisible = false;
    const Viewport& viewport = world.GetStage().viewport;
    const auto pixel = [&](float units) { return static_cast<int>(units * viewport.pixelsPerUnit); };
    // All but the sky's own picture, which comes first.
    const auto& skyParts = game.skyGroup.GetChildren();

    for (float x = 0; x < worldWidth; x += stride) {
        world.LookAt(x);
        world.Step();
        const Bitmap landscape = world.Capture();
        for (auto part = std::next(skyParts.begin()); part != skyParts.end(); ++part) (*part)->isVisible = false;
        const Bitmap sky = world.Capture();
        for (const auto& part : skyParts) part->isVisible = true;

        for (int column = pixel(panelWidth); column < landscape.width; ++column) {
            int showingSky = 0;
            for (int row = pixel(viewport.Height() - bandTop); row < pixel(viewport.Height() - bandBottom); ++row)
                showingSky += looksAlike(landscape.At(column, row), sky.At(column, row)) ? 1 : 0;
            ASSERT_LT(showingSky, pixel(bandTop - bandBottom) / 2)
                << "at x " << game.GetCamera().GetCenter().x << ", column " << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundTest, testing::Values(Vec2{1024, 768}, Vec2{1600, 720}), ScreenName);

}  // namespace
}  // namespace qalam
