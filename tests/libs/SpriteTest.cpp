/*
 * Checks sprites of both kinds, a picture and a skeleton, first on a stage and then in exact
 * numbers. SpriteTest loads them through Sprites into a group, and wait advances the stage's
 * scheduler, which drives fades and flips. PlaybackTest writes a tiny skeleton of its own and
 * calls Update on the sprite, which drives animations and blends. There the x of one square tells
 * which animation is shown, how far it has come and how much of a blend is done.
 */
#include <gmock/gmock.h>

#include "engine/display/Canvas.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/system/Device.h"
#include "libs/Images.h"
#include "libs/sprite/Figure.h"
#include "libs/sprite/GroupSprite.h"
#include "libs/sprite/Sprites.h"
#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

constexpr std::string_view lion = "art/lion.json";
constexpr std::string_view moon = "moon-3";

class SpriteTest : public testing::Test {
protected:
    std::unique_ptr<Sprite> load(std::string_view file) { return sprites.LoadSprite(group, file, {60, 80}); }
    // Whole steps of 10 ms are taken, so 25 would wait for 30.
    void wait(int milliseconds) {
        for (int i = 0; i < milliseconds; i += 10) stage.scheduler.Advance(10);
    }

    // Each member is built from ones above it, so the order of these declarations matters.
    TemporaryFolder folder;
    Storage storage{ResourceFolder(), folder.Path()};
    Images images{storage, true};
    Sprites sprites{storage, images};
    Stage stage;
    Group& group = stage.Add<Group>();
};

TEST_F(SpriteTest, ASkeletonFillsItsSizeAroundItsOffsetAndIsTouchedThere) {
    const auto sprite = sprites.LoadSprite(group, lion, {60, 80}, {}, {5, -10});
    sprite->MoveTo({200, 300});
    const Rect box = sprite->GetDisplayObject()->BoundsInParent();
    EXPECT_LT((box.Size() - Vec2{60, 80}).Length(), 0.01);
    EXPECT_LT((box.Centre() - Vec2{205, 290}).Length(), 0.01);
    EXPECT_EQ(sprite->AnimationName().Text(), "idle");

    HitList hits;
    // Moved to (200, 300) with offset (5, -10), the box reaches from (175, 250) to (235, 330).
    // Without the offset it would begin at y 260 and miss this touch.
    EXPECT_TRUE(stage.CollectHits({230, 255}, hits));
    EXPECT_FALSE(stage.CollectHits({170, 255}, hits));
}

TEST_F(SpriteTest, AHerdIsOneBatchInItsTintAndCostsNoTrianglesOffTheScreen) {
    const std::array herd{load(lion), load(lion)};
    for (const auto& sprite : herd) sprite->SetTint({10, 20, 30});
    Canvas canvas;
    stage.Paint(canvas);
    ASSERT_EQ(canvas.Batches().size(), 1);
    for (const auto& vertex : canvas.Vertices()) EXPECT_EQ(vertex.color.b, 30);

    const std::size_t both = canvas.Vertices().size();
    herd[0]->MoveTo({-100, 0});
    stage.Paint(canvas);
    // The first lion now lies between x -130 and -70, so just the vertices of the other one are
    // left.
    EXPECT_EQ(canvas.Vertices().size(), both / 2);
}

TEST_F(SpriteTest, TheRemovalFadeRunsOnceAndOutlivesTheSprite) {
    for (const auto file : {moon, lion}) {
        // The returned sprite dies at the end of this statement and takes its picture along
        // without a fade.
        load(file);
        EXPECT_TRUE(group.GetChildren().empty()) << file;

        auto sprite = load(file);
        sprite->removeSelf();
        wait(250);
        // A second request must not start the fade again. It began 250 ms ago and ends at about
        // 500, so the picture is still there at 490 and gone at 510.
        sprite->removeSelf();
        sprite.reset();
        // Half way through, the width of 60 is already below 40, so the picture shrinks as it
        // fades.
        EXPECT_LT(group.LocalBounds().w, 40) << file;
        wait(240);
        EXPECT_EQ(group.GetChildren().size(), 1) << file;
        wait(20);
        EXPECT_TRUE(group.GetChildren().empty()) << file;
    }
}

TEST_F(SpriteTest, OnlyASkeletonIsTakenAwayAtOnceWhileItFades) {
    for (const auto& [file, atOnce] : {std::pair{moon, false}, std::pair{lion, true}}) {
        const auto sprite = load(file);
        sprite->removeSelf();
        wait(100);
        sprite->removeSelf(true);
        EXPECT_EQ(group.GetChildren().empty(), atOnce) << file;
        // This makes 510 ms since the first request, which is enough for the fade that the moon
        // was left to finish.
        wait(410);
        EXPECT_TRUE(group.GetChildren().empty()) << file;
    }
}

TEST_F(SpriteTest, EveryOrderIsHarmlessWithoutADisplayObject) {
    const std::array<std::unique_ptr<Sprite>, 5> all{load(moon), load(lion), load("no-such-frame"),
                                                     std::make_unique<GroupSprite>(),
                                                     std::make_unique<GroupSprite>(group.Add<Group>())};
    // The flips are still running when the group goes, so the wait at the end also covers timers
    // whose picture no longer exists.
    for (const auto& sprite : all) sprite->FlipX(1);
    group.RemoveSelf();
    for (const auto& sprite : all) {
        EXPECT_EQ(sprite->GetDisplayObject(), nullptr);
        sprite->BlendToAnimation("walk", 0.5);
        sprite->Update(0.1);
        sprite->SetAnimationPhase(0.5);
        sprite->SetTint(colors::black);
        sprite->MoveTo({1, 2});
        sprite->FlipX(1);
        sprite->removeSelf();
        EXPECT_FALSE(sprite->SlotPosition("head"));
    }
    wait(600);
}

TEST_F(SpriteTest, ASecondFlipStartsAgainFromTheLookDirection) {
    const auto sprite = load(moon);
    // A reference, so that it follows the scale while the flip changes it.
    const float& scale = sprite->GetDisplayObject()->scale.x;
    sprite->FlipX(-1);
    wait(200);
    EXPECT_NEAR(scale, 0, 0.01);
    sprite->FlipX(-1);
    // The scale jumps from about 0 to -1 at the call. The new flip then takes its full time of
    // about 300 ms and is not shortened by the 200 ms already spent.
    EXPECT_EQ(scale, -1);
    wait(290);
    EXPECT_TRUE(sprite->Flipping());
    wait(20);
    EXPECT_FALSE(sprite->Flipping());
    EXPECT_EQ(scale, 1);
}

TEST_F(SpriteTest, UnknownAnimationsAreIgnoredAndRemembered) {
    const auto sprite = sprites.LoadSprite(group, lion, {60, 80}, "swim");
    sprite->Update(0.1);
    sprite->PlayAnimation("walk");
    sprite->PlayAnimationOnce("fly");
    sprite->BlendToAnimation("fly", 0.2);
    sprite->Update(1);
    EXPECT_EQ(sprite->AnimationName().Text(), "walk");
    EXPECT_TRUE(sprite->Animating());
    // "fly" was asked for twice but is listed once, and the names stand in the order in which they
    // were first missed.
    EXPECT_THAT(sprites.UnknownAnimations(), testing::ElementsAre("art/lion.json: swim", "art/lion.json: fly"));
}

/// A square that stands at x 0 in "rest" and at 100 in "far", and slides from 0 to 1000 in the second of "slide".
class PlaybackTest : public SpriteTest {
protected:
    Figure square() {
        storage.Write("square.json", R"({
          "bones": [{"name": "root"}], "slots": [{"name": "square", "bone": "root", "attachment": "undrawn"}],
          "skins": {"default": {"square": {"undrawn": {"width": 10, "height": 10}}}},
          "animations": {
            "rest": {"duration": 1},
            "far": {"duration": 1, "bones": {"root": {"translate": [{"x": 100}]}}},
            "slide": {"duration": 1, "bones": {"root": {"translate": [{}, {"time": 1, "x": 1000}]}}}}})");
        // The figure is read from the resources, while Write puts the file among the documents.
        // This storage uses the one folder for both.
        return {Storage(folder.Path(), folder.Path()), "square.json", images.skeletonParts};
    }

    float x() const { return sprite.SlotPosition("square")->x; }
    // With apply false the sprite is told the time but not asked to take up the pose.
    void run(float seconds, bool apply = true) {
        for (float time = 0; time < seconds; time += step) sprite.Update(step, apply);
    }

    // An eighth of a second is exact in binary, so sums of steps are exact too and the tests can
    // compare with EXPECT_EQ.
    static constexpr float step = 0.125;
    Figure figure = square();
    SkeletalSprite sprite{figure, group, {10, 10}, "rest", {}};
};

TEST_F(PlaybackTest, SpeedHurriesAnAnimationButNotABlend) {
    sprite.SetSpeed(2);
    sprite.BlendToAnimation("far", 0.5);
    run(0.25);
    // Half of the blend from 0 to 100 is done after 0.25 s, while at double speed "rest" has moved
    // on by 0.5 s.
    EXPECT_EQ(x(), 50);
    EXPECT_EQ(sprite.State().animationTime, 0.5);
    EXPECT_EQ(sprite.AnimationName().Text(), "rest");
    run(0.25);
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(sprite.AnimationName().Text(), "far");
}

TEST_F(PlaybackTest, OnlyTheLastRequestWaitsForARunningBlend) {
    sprite.BlendToAnimation("far", 0.25);
    // The next request replaces this one while it waits, and its callback is dropped with it.
    sprite.BlendToAnimationOnce("rest", 0.25, [] { FAIL(); });
    sprite.BlendToAnimation("slide", 0.25, false);
    run(0.25);
    EXPECT_EQ(sprite.State().nextAnimation.Text(), "slide");
    run(3);
    EXPECT_TRUE(sprite.Animating()) << "a blend that had to wait loops";

    sprite.BlendToAnimation("far", 0.25);
    sprite.BlendToAnimation("far", 5);
    run(0.25);
    EXPECT_TRUE(sprite.State().nextAnimation.Empty()) << "it is already there";

    sprite.BlendToAnimation("rest", 0.25);
    sprite.BlendToAnimation("far", 0.25);
    // Playing directly ends the running blend and forgets the waiting one, so 0.75 s of "slide"
    // gives 750.
    sprite.PlayAnimation("slide");
    run(0.75);
    EXPECT_EQ(x(), 750);
}

TEST_F(PlaybackTest, EachCallbackRunsOnceAtItsEndEvenWhenSetFromAnother) {
    std::string ended;
    sprite.PlayAnimationOnce("far", [&] {
        ended += "far ";
        sprite.BlendToAnimation("rest", 0.25);
        sprite.BlendToAnimationOnce("slide", 0.25, [&] {
            ended += "slide ";
            sprite.PlayAnimationOnce("rest", [&] { ended += "rest"; });
        });
    });
    run(1);
    // Reaching the end exactly is not yet past it, so the callback comes with the next update.
    EXPECT_EQ(ended, "");
    run(10);
    EXPECT_EQ(ended, "far slide rest");
    EXPECT_FALSE(sprite.Animating());
}

TEST_F(PlaybackTest, AnEndedAnimationCountsAsPlayingAgainWhileItIsBlendedAway) {
    sprite.PlayAnimationOnce("slide");
    run(2);
    sprite.BlendToAnimation("slide", 0.25);
    // Asking for the animation that is already current does not start it again.
    EXPECT_TRUE(sprite.HasEnded("slide"));

    sprite.BlendToAnimation("rest", 0.25);
    run(step);
    EXPECT_EQ(sprite.AnimationName().Text(), "slide");
    EXPECT_FALSE(sprite.HasEnded("slide"));
    // Half way between the end of "slide" at 1000 and "rest" at 0.
    EXPECT_EQ(x(), 500);
}

TEST_F(PlaybackTest, OffTheScreenItKeepsTimeAndIsPosedOnlyWhenABlendOrAnAnimationEnds) {
    sprite.BlendToAnimationOnce("slide", 0.5);
    run(0.375, false);
    EXPECT_EQ(x(), 0);
    run(0.5, false);
    // The blend ended at 0.5 s, which posed the square although nobody asked for it.
    EXPECT_EQ(x(), 375);
    run(1, false);
    EXPECT_EQ(x(), 1000);
}

TEST_F(PlaybackTest, APhasePastTheEndStopsWithoutTheCallback) {
    sprite.PlayAnimationOnce("slide", [] { FAIL(); });
    // The phase is a share of the duration, and it poses the square without an Update. At exactly
    // 1 the animation is not over, at 1.5 it is.
    sprite.SetAnimationPhase(1);
    EXPECT_EQ(x(), 1000);
    EXPECT_FALSE(sprite.HasEnded("slide"));
    sprite.SetAnimationPhase(1.5);
    run(1);
    EXPECT_TRUE(sprite.HasEnded("slide"));
}

TEST_F(PlaybackTest, ARestoredSpriteCarriesOnAndDropsWhatItDoesNotKnow) {
    sprite.BlendToAnimation("far", 0.5);
    sprite.BlendToAnimationOnce("slide", 0.5);
    run(step);
    Playback saved = sprite.State();
    // Leads the sprite away from the saved state, so that Restore has something to bring back.
    sprite.PlayAnimation("slide");
    sprite.Restore(saved);
    run(step);
    // One step before saving and one after restoring make 0.25 s of a blend of 0.5 s.
    EXPECT_EQ(x(), 50);
    run(3);
    EXPECT_TRUE(sprite.HasEnded("slide"));

    saved.loop = false;
    // An unknown blend target in a saved state is dropped without being noted as unknown, and
    // "rest" plays on to its end.
    saved.nextAnimation = "gone";
    sprite.Restore(saved);
    run(3);
    EXPECT_TRUE(sprite.HasEnded("rest"));
    EXPECT_TRUE(figure.UnknownAnimations().empty());
}

}  // namespace
}  // namespace qalam
