/*
 * Poses a small arm from a skeleton file and checks where its picture lands, how keys are joined
 * in time, and how one animation gives way to another. The file counts y upwards and angles
 * anticlockwise, while the results are in stage coordinates with y downwards. Apply sets a pose
 * outright, and Mix moves the present pose part of the way to another one. The last tests check
 * the colours that reach the canvas and the errors for broken files.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/display/Canvas.h"
#include "engine/skeleton/SkeletonFile.h"
#include "engine/skeleton/SkeletonView.h"

namespace qalam {
namespace {

/// An arm 100 long, hinged 20 above the root, with a hand at its end.
constexpr std::string_view armFile = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 20}, {"name": "wrist", "parent": "arm", "x": 100}],
  "slots": [{"name": "hand", "bone": "wrist", "attachment": "open"}],
  "skins": {"default": {"hand": {"open": {"x": 10, "width": 20, "height": 8}, "fist": {"width": 8, "height": 8}}}},
  "animations": {
    "still": {"duration": 1},
    "spin": {"duration": 8, "bones": {"arm": {"rotate": [{"time": 0}, {"time": 8, "angle": 720}]}}},
    "grow": {"duration": 1, "bones": {"arm": {"scale": [{"time": 0, "x": 2}], "translate": [{"time": 0, "y": 5}]}}},
    "curves": {"duration": 4, "bones": {"root": {"translate": [
      {"time": 1, "x": 16}, {"time": 2, "x": 32, "curve": "smooth"}, {"time": 3, "x": 96, "curve": "stepped"},
      {"time": 4, "x": 200}]}}},
    "grab": {"duration": 1, "slots": {"hand": {
      "attachment": [{"time": 0.25, "name": "fist"}, {"time": 0.75, "name": null}],
      "color": [{"time": 0, "color": "ff0000ff"}, {"time": 1, "color": "ff00c837"}]}}}
  }
})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01F;
}

class SkeletonTest : public testing::Test {
protected:
    // The name has to exist in the file, since the result is dereferenced unchecked.
    const Animation& animation(Name name) const { return *data.FindAnimation(name); }
    Vec2 hand() const { return skeleton.Pictures()[0].placement.origin; }
    std::string shown() const {
        return skeleton.Pictures().empty() ? "" : data.attachments[skeleton.Pictures()[0].attachment].name;
    }

    // Declared before the skeleton, which is built from it.
    const SkeletonData data = ReadSkeleton(ParseJson(armFile));
    Skeleton skeleton{data};
};

TEST_F(SkeletonTest, PicturesFollowTheirBonesOnAStageWhoseYPointsDown) {
    // The picture's centre is 100 + 10 along the arm and 20 up, at (110, -20) on the stage. Its
    // size of 20 by 8 puts the corner at (100, -24).
    EXPECT_EQ(skeleton.Bounds(), (Rect{100, -24, 20, 8}));

    // One second of eight gives 720 / 8 = 90 degrees, so the arm points up: 20 + 110 = 130 above
    // the root. The picture's width and height change places.
    skeleton.Apply(animation("spin"), 1, true);
    EXPECT_THAT(hand(), IsAt(0, -130));
    EXPECT_THAT(skeleton.Bounds().Size(), IsAt(8, 20));

    // The doubled arm puts the hand at 220, and the key's 5 is added to the arm's own 20. Nothing
    // of the earlier turn remains.
    skeleton.Apply(animation("grow"), 0, true);
    EXPECT_THAT(hand(), IsAt(220, -25));
    EXPECT_THAT(skeleton.Bounds().Size(), IsAt(40, 8));
}

TEST_F(SkeletonTest, KeysAreJoinedByTheirCurvesAndLoopOrHold) {
    // Before the first key the setup pose holds. At 1.25 a quarter of the way from 16 to 32 is 20;
    // at 2.25 the smooth curve gives 0.15625 of 64, hence 42; the stepped key holds 96 until 4.
    // Looping takes 9.25 and -2.75 alike to 1.25.
    const struct {
        float seconds;
        bool loop;
        float x;
    } cases[] = {{0.5, false, 0}, {1.25, false, 20}, {2.25, false, 42}, {3.9, false, 96},
                 {9, false, 200}, {9.25, true, 20},  {-2.75, true, 20}};
    for (const auto& [seconds, loop, x] : cases) {
        skeleton.Apply(animation("curves"), seconds, loop);
        EXPECT_THAT(skeleton.Bones()[0].origin, IsAt(x, 0)) << seconds;
    }
}

TEST_F(SkeletonTest, SlotsChangeTheirPictureAndColourAndReturnToTheSetupPose) {
    skeleton.Apply(animation("grab"), 0.5, false);
    EXPECT_EQ(shown(), "fist");
    // Halfway between the keys, blue is 100 of 200, and alpha is midway between 255 and 55.
    EXPECT_EQ(skeleton.Pictures()[0].color, (Color{255, 0, 100, 155}));

    skeleton.Apply(animation("grab"), 0.8, false);
    EXPECT_EQ(shown(), "");
    // A picture cannot be blended, so it changes at once, somewhere between the weights 0.4 and
    // 0.6.
    skeleton.Mix(animation("still"), 0, true, 0.4);
    EXPECT_EQ(shown(), "");
    skeleton.Mix(animation("still"), 0, true, 0.6);
    EXPECT_EQ(shown(), "open");
}

TEST_F(SkeletonTest, MixingBringsBackABoneThatOnlyTheOldAnimationMovesByTheShorterWay) {
    skeleton.Apply(animation("spin"), 7, true);
    EXPECT_THAT(hand(), IsAt(0, 90));
    // Seven seconds give 630 degrees, which is the same as -90. Two thirds of the shorter way back
    // leaves -30, so the hand is 110 * sin 30 = 55 below the hinge: 55 - 20 = 35 below the root.
    skeleton.Mix(animation("still"), 0, true, 2.0F / 3);
    EXPECT_THAT(hand(), IsAt(110 * std::cos(pi / 6), 35));
}

TEST_F(SkeletonTest, ASlotKeepsItsAlphaAndOutshinesTheTintOnlyWhenItsRedIsLowered) {
    const Texture texture(Bitmap{1, 1, {Pixel{}}});
    const std::vector regions(data.attachments.size(), TextureRegion::Whole(texture));
    const auto drawn = [&](Color slotColor) {
        // The view gets a changed copy, which has to live as long as the view does.
        SkeletonData coloured = data;
        coloured.slots[0].setup.color = slotColor;
        SkeletonView view(coloured, regions);
        view.fill = {10, 20, 30};
        Canvas canvas;
        canvas.Begin(view.LocalBounds(), 1);
        view.Render(canvas, {}, 0.5);
        const Pixel pixel = canvas.Vertices().at(0).color;
        return std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a};
    };
    // With red at 255 the fill replaces the slot's colour; at 254 the slot's own colour stays.
    // Either way the slot's alpha of 100 is halved by the alpha given to Render.
    EXPECT_THAT(drawn({255, 255, 255, 100}), testing::ElementsAre(10, 20, 30, 50));
    EXPECT_THAT(drawn({254, 200, 0, 100}), testing::ElementsAre(254, 200, 0, 50));
}

TEST(SkeletonFile, NamesWhatIsWrongWithABrokenFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": null})", "no bones"},
        {R"({"bones": [{"name": "arm", "parent": "arm"}]})", "unknown bone arm"},
        {R"({"slots": [{"name": "hand", "bone": "wrist", "attachment": "paw"}]})", "unknown attachment paw"},
        {R"({"slots": [{"name": "hand", "bone": "wrist", "color": "red"}]})", "bad colour red"},
        {R"({"animations": {"still": {"slots": {"foot": {}}}}})", "unknown slot foot"},
        {R"({"animations": {"spin": {"bones": {"arm": {"rotate": [{"time": 1}, {}]}}}}})", "keys out of order"},
    };
    for (const auto& [patch, message] : cases) {
        Json file = ParseJson(armFile);
        // A merge patch removes a member given as null and replaces an array whole, but merges
        // objects, so each case spoils one part of a sound file.
        file.merge_patch(ParseJson(patch));
        EXPECT_THAT([&] { ReadSkeleton(file); }, testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace qalam
