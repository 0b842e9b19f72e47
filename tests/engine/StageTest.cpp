/*
 * Drives a stage through simulated time and touches, then checks callbacks, their order and the
 * drawn pixels. Handlers write to a shared log, so one string shows both who was called and in
 * what order. The harness owns the stage, and time passes only when it runs. The last test needs
 * no stage and checks how the viewport fits different screens.
 */
#include <gtest/gtest.h>

#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "support/Harness.h"

namespace qalam {
namespace {

class StageTest : public testing::Test {
protected:
    /// A square that writes its name into `log` for every touch and tap that reaches it.
    Rectangle& addButton(Group& group, const std::string& name, bool consumes) {
        Rectangle& button = group.Add<Rectangle>(Rect{100, 100, 100, 100});
        // The comma appends the name first and then returns whether the touch is consumed.
        button.onTouch = [this, name, consumes](const TouchEvent&) { return log += name, consumes; };
        return button;
    }

    Harness harness;
    Stage& stage = harness.GetStage();
    std::string log;
};

TEST_F(StageTest, ATransitionStartsFromWhereTheObjectStandsAfterItsDelayAndEndsOnTime) {
    Circle& dot = stage.Add<Circle>(5.0F);
    dot.TransitionTo({.time = 500, .delay = 500, .x = 300}, [&] { log += "done"; });
    harness.Run(0.25F);
    dot.SetX(100);
    harness.Run(0.5F);
    // The move starts at 0.5 s from the 100 set during the delay. At 0.75 s it is halfway to 300,
    // so x is 200.
    EXPECT_NEAR(dot.X(), 200, 0.01);
    EXPECT_EQ(log, "");
    harness.Run(0.25F);
    EXPECT_EQ(dot.X(), 300);
    EXPECT_EQ(log, "done");
}

TEST_F(StageTest, TimersAndTransitionsGoWithTheirOwnerOrTheirTicket) {
    Group& group = stage.Add<Group>();
    Circle& child = group.Add<Circle>(5.0F);
    child.TransitionTo({.time = 200, .alpha = 0}, [&] { log += "child "; });
    stage.scheduler.After(child, 200, [&] { log += "timer "; });
    stage.scheduler.After(stage, 200, [&] { log += "cancelled "; }).Cancel();
    // The group goes after 100 ms and takes the child with it, so the child's transition and
    // timer, both due at 200 ms, never report. The third timer belongs to the stage, which stays,
    // and only its ticket stops it.
    group.TransitionAndRemove({.time = 100, .alpha = 0});
    harness.Run(1);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(stage.GetChildren().empty());
}

TEST_F(StageTest, ATouchGoesFrontToBackAndThroughGroupsUntilItIsConsumed) {
    addButton(stage, "unreached ", false);
    addButton(stage, "wall ", true);
    Group& group = stage.Add<Group>();
    group.onTouch = [&](const TouchEvent&) { return log += "group ", false; };
    addButton(group, "child ", false);
    // An alpha of 0 hides a button from touches too, while the invisible pad still gets them
    // because it is marked as hit-testable.
    addButton(stage, "hidden ", true).alpha = 0;
    Rectangle& pad = addButton(stage, "pad ", false);
    pad.isVisible = false;
    pad.isHitTestable = true;

    harness.Touch(TouchPhase::began, {150, 150});
    // Later siblings lie in front. A group hears the touch after its child has declined it, and
    // the wall consumes it before the button behind.
    EXPECT_EQ(log, "pad child group wall ");
}

TEST_F(StageTest, FocusKeepsATouchUntilTheObjectRemovesItselfInItsOwnHandler) {
    addButton(stage, "behind ", true);
    Rectangle& button = stage.Add<Rectangle>(Rect{100, 100, 100, 100});
    button.onTouch = [&](const TouchEvent& touch) {
        // The object goes while its handler is still running and has yet to write to the log, so
        // removal must not destroy the handler under way.
        touch.phase == TouchPhase::began ? stage.touches.SetFocus(button) : button.RemoveSelf();
        return log += "focused ", true;
    };
    harness.Touch(TouchPhase::began, {150, 150});
    // This point is far outside the button and reaches it only through the focus. After the
    // removal the last touch is delivered by position again.
    harness.Touch(TouchPhase::moved, {900, 700});
    harness.Touch(TouchPhase::ended, {150, 150});
    EXPECT_EQ(log, "focused focused behind ");
    EXPECT_EQ(stage.touches.Focus(), nullptr);
}

TEST_F(StageTest, OnlyAShortTouchThatEndsIsATap) {
    int taps = 0;
    stage.Add<Rectangle>(Rect{0, 0, 1024, 768}).onTap = [&](const TouchEvent&) { return ++taps > 0; };
    // These drags are about 35.5 and 36.1 long, so the limit for a tap lies between them.
    harness.Drag({100, 100}, {130, 119});
    harness.Drag({100, 100}, {130, 120});
    harness.Touch(TouchPhase::began, {100, 100});
    harness.Touch(TouchPhase::cancelled, {100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(StageTest, PicturesOfOneSheetSetShareABatchAndThoseOffTheScreenAreSkipped) {
    const Images& images = harness.GetContext().images;
    for (const char* name : {"sun", "hometree_a", "icons/lion", "leaf"}) images.load(stage, name, {50, 50});
    // Pictures are placed by their centre: 50 wide at -26, this one ends at -1, just off the
    // screen. That leaves four pictures with four vertices each.
    images.load(stage, "sun", {50, 50})->SetX(-26);
    Canvas canvas;
    stage.Paint(canvas);
    EXPECT_EQ(canvas.Batches().size(), 1U);
    EXPECT_EQ(canvas.Vertices().size(), 4U * 4);
}

TEST_F(StageTest, DrawsGradientsBlendModesLinesAndMasks) {
    // Adding and multiplying work on this backdrop: 100 + 50 gives 150, and 100 * 128 / 255 gives
    // 50.
    stage.Add<Rectangle>(Rect{0, 0, 1024, 768}, Color{100, 100, 100});
    stage.Add<Rectangle>(Rect{0, 0, 100, 200}, colors::black).bottomFill = Color{200, 0, 0};
    stage.Add<Rectangle>(Rect{100, 0, 100, 100}, Color{50, 0, 0}).blendMode = BlendMode::add;
    stage.Add<Rectangle>(Rect{200, 0, 100, 100}, Color{128, 0, 0}).blendMode = BlendMode::multiply;
    // The repeated point makes a segment without length, which must not spoil the join. With a
    // half width of 10, the join covers (505, 45), about 7 away, but not (509, 40), about 13 away.
    stage.Add<Line>(std::vector<Vec2>{{400, 50}, {500, 50}, {500, 50}, {500, 150}}, 20.0F, Color{255, 0, 0});
    Group& masked = stage.Add<Group>();
    masked.SetPosition({700, 300});
    masked.Add<Rectangle>(Vec2{200, 200}, Color{255, 0, 0});
    // Both mask probes lie on the red square, so only the mask can tell them apart. They are about
    // 42 and 57 from the group's origin.
    masked.mask.emplace(Bitmap::Load(ResourceFolder() / "art/misc/sunmask.png"), 100.0F / 512);

    const struct {
        const char* what;
        int x, y, red;
    } probes[] = {{"gradient", 50, 50, 50},       {"add", 150, 50, 150},          {"multiply", 250, 50, 50},
                  {"round join", 505, 45, 255},   {"outside join", 509, 40, 100}, {"round end", 500, 157, 255},
                  {"inside mask", 730, 330, 255}, {"outside mask", 740, 340, 100}};
    const Bitmap picture = harness.Capture();
    for (const auto& probe : probes) EXPECT_NEAR(picture.At(probe.x, probe.y).r, probe.red, 3) << probe.what;
}

TEST(Viewport, CutsTheStageDownToTwentyByNineAndBordersItBeyond) {
    // At 1600 by 720 the full width of 1024 leaves a height of 1024 * 720 / 1600 = 460.8. A wider
    // screen keeps that height, and one taller than 4:3 keeps 768. The last screen shows the stage
    // at 0.8 of its size, which is not sharp.
    const struct {
        Vec2 screen;
        float height;
        bool sharp;
    } cases[] = {{{1024, 768}, 768, true},
                 {{1600, 720}, 460.8F, true},
                 {{3000, 720}, 460.8F, true},
                 {{600, 1000}, 768, false},
                 {{819.2F, 614.4F}, 768, false}};
    for (const auto& [screen, height, sharp] : cases) {
        const Viewport viewport = Viewport::ForScreen(screen);
        EXPECT_NEAR(viewport.Height(), height, 0.01) << screen.x;
        EXPECT_NEAR(viewport.visible.Centre().y, 384, 0.01);
        EXPECT_EQ(viewport.IsHighResolution(), sharp) << screen.x;
    }
}

}  // namespace
}  // namespace qalam
