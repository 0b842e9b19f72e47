/*
 * Walks from the menu into the game, through one traced letter, out over the statistics and back,
 * then relaunches and checks that the letter was kept. Everything up to the relaunch goes through
 * the app's own start, touches and keys, so scenes, touch positions, speech and saving are
 * exercised together, on two screen sizes.
 */
#include <gtest/gtest.h>

#include "game/entities/Entity.h"
#include "mainmenu/MainMenuLayout.h"
#include "scenes/GameScene.h"
#include "support/Harness.h"
#include "support/ScreenName.h"
#include "support/Tracing.h"

namespace qalam {
namespace {

/// A new child's whole first visit, with nothing but touches, drawn and mixed as the real game would.
class FirstVisit : public testing::TestWithParam<Vec2> {
protected:
    GameScene& scene() { return dynamic_cast<GameScene&>(*app.GetContext().scenes.Current()); }

    void expectScene(const Name& name) {
        app.Run(1);
        ASSERT_EQ(app.CurrentScene().Text(), name.Text());
        const Bitmap picture = app.Capture();
        // A pixel with no colour at all counts as undrawn; fewer than a quarter may be so, which
        // catches a scene that did not come up.
        const auto isBare = [](Pixel pixel) { return pixel.r + pixel.g + pixel.b == 0; };
        EXPECT_LT(std::ranges::count_if(picture.pixels, isBare), std::ssize(picture.pixels) / 4) << name.Text();
    }

    void tapFirstIcon() {
        // Taps down the icon column in steps of 20 until one opens the lesson and pauses the game,
        // so no icon height is needed.
        for (float y = viewport.Top(); y < viewport.Bottom() && !scene().GetGame().Paused(); y += 20) app.Tap({65, y});
    }

    Harness app{{.screen = GetParam(), .audio = AudioOutput::loopback}};
    const Viewport& viewport = app.GetStage().viewport;
    const MainMenuLayout menu{viewport};
};

TEST_P(FirstVisit, GoesFromTheMenuThroughATracedLetterToTheStatisticsAndBack) {
    app.GetApp().Start();
    expectScene(scenes::mainmenu);
    app.Tap(menu.Player(2).Centre());
    expectScene(scenes::game);
    ASSERT_TRUE(app.RunUntil(20, [&] { return app.TimesPlayed("ZK-21") == 1; }));
    app.Run(1);

    // Kept by value, because the slot gets another offer once the letter is written.
    const Name block = scene().GetPanel().GetIconList().front().block;
    tapFirstIcon();
    ASSERT_TRUE(app.RunUntil(20, [&] { return app.TimesPlayed(block.Text()) > 0; }));
    const GlyphTemplates glyphs(app.GetContext().storage);
    for (const auto& stroke : ExactHandwriting(glyphs.Find("alif", "isolated"), viewport)) app.Stroke(stroke);
    ASSERT_TRUE(app.RunUntil(5, [&] { return scene().GetGame().data.Blocks().SpawnedBlock(block); }));
    expectScene(scenes::game);

    app.PressKey("escape");
    expectScene(scenes::stats);
    app.PressKey("escape");
    expectScene(scenes::mainmenu);

    // After a relaunch, the one success read below has to come from what was saved for player 2.
    app.Relaunch();
    app.GetApp().Start();
    app.Tap(menu.Book(2).Centre());
    expectScene(scenes::stats);
    app.GoTo(scenes::game, {.player = 2});
    EXPECT_EQ(scene().GetGame().data.Letters().GetLetter("alif", "isolated")->succeeded, 1);
    EXPECT_EQ(app.TimesPlayed("ZK-33"), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstVisit, testing::Values(Vec2{1024, 768}, Vec2{800, 360}), ScreenName);

}  // namespace
}  // namespace qalam
