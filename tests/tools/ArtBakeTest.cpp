/*
 * Bakes small drawings and motion texts from a temporary folder, then checks the skeletons,
 * sheets, emblems and error messages that come out. For skeletons, the rig and its motions are
 * turned into text and read back with the engine's reader, so both ends of the format are tested
 * together. An animation is then applied at a chosen second to look at bones and pictures. The
 * stool is drawn at twice its size, so the expected lengths are half of those in its drawing.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "art/MotionFile.h"
#include "art/Sheets.h"
#include "art/SkeletonFile.h"
#include "engine/display/Bitmap.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFile.h"

namespace qalam {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Drawn at twice its size: a ball of radius 20 on a leg 40 long, which is listed before its parent.
constexpr auto stool = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" data-scale="0.5">
  <rect id="leg" data-parent="body" data-pivot="0 -40" x="-5" y="-40" width="10" height="40"/>
  <circle id="body" data-pivot="0 -60" cy="-60" r="20"/>
  <circle id="spark" data-parent="body" cy="200" r="5" display="none"/>
</svg>)";

// The stool has no wing. A plan may name a part that the rig lacks: kick still moves the leg,
// while flap is left with nothing to move.
constexpr auto plan = R"(param swing 10
animation kick 1
  leg rotate 0:0 1:-$swing
  wing rotate 5
animation flap 1
  wing rotate wave 30
)";

class ArtBakeTest : public testing::Test {
protected:
    ~ArtBakeTest() override { std::filesystem::remove_all(folder); }

    bake::Path write(const std::string& name, std::string_view text) const {
        bake::WriteFile(folder / name, text);
        return folder / name;
    }

    SkeletonData bakeRig(std::string_view motion, std::string_view svg = stool) const {
        // Written into the folder that ReadMotions is given, for the motions that say "use plan".
        write("plan.motion", plan);
        const bake::Path file = write("stool.svg", svg);
        const bake::Rig rig = bake::Rig::From(bake::Drawing(file), file);
        return ReadSkeleton(ParseJson(SkeletonText(rig, ReadMotions(write("stool.motion", motion), folder, rig))));
    }

    static Skeleton posed(const SkeletonData& data, Name animation, float seconds) {
        Skeleton skeleton(data);
        // The animation must exist, as the result of the search is dereferenced unchecked.
        skeleton.Apply(*data.FindAnimation(animation), seconds, false);
        return skeleton;
    }

    // The process number keeps test processes that run side by side out of each other's files.
    const bake::Path folder = bake::Path(testing::TempDir()) / ("qalam-art-" + std::to_string(getpid()));
};

TEST_F(ArtBakeTest, TheSetupPoseIsTightAroundWhatShows) {
    const SkeletonData data = bakeRig("");
    const Rect bounds = Skeleton(data).Bounds();
    EXPECT_EQ(bounds.Size(), data.size);
    // Ball and leg span 40 by 80 as drawn, so 20 by 40 when baked, with half a unit more on each
    // side. The hidden spark, far below at 200, must not stretch the box.
    EXPECT_NEAR(bounds.w, 21, 1);
    EXPECT_NEAR(bounds.h, 41, 1);
    EXPECT_NEAR(bounds.Bottom(), 0.5, 0.25);
}

TEST_F(ArtBakeTest, APlanIsTunedNarrowedAndExtended) {
    const SkeletonData data = bakeRig("use plan only kick swing=90\nextend kick 2\n  spark show 0.5 1");
    ASSERT_EQ(data.animations.size(), 1U);
    // The spark is still hidden here, which leaves the ball and the leg.
    EXPECT_EQ(posed(data, "kick", 0.9F).Pictures().size(), 2U);

    const Skeleton end = posed(data, "kick", 2);
    ASSERT_EQ(end.Pictures().size(), 3U);
    // The leg is listed first, and so is its picture. It hangs from (0, -20) with its centre 10
    // below. The parameter turns it by -90 degrees instead of -10, which brings the centre to (10,
    // -20).
    const Vec2 legCentre = end.Pictures().front().placement.origin;
    EXPECT_NEAR(legCentre.x, 10, 0.6) << "anticlockwise swings a leg forward";
    EXPECT_NEAR(legCentre.y, -20, 0.6);
}

TEST_F(ArtBakeTest, ABallRollsAlongTheGroundOnItsOutlineNotOnItsBox) {
    const SkeletonData data = bakeRig("animation roll 1\n leg hide\n body rotate linear 0:0 1:360\n grounded");
    // Steps of a sixteenth are exact in binary and turn the ball by 22.5 degrees each.
    for (float seconds = 0; seconds < 1; seconds += 0.0625F) {
        // The centre stays one baked radius, 10, above the ground. Resting on the turned box
        // instead would lift it to about 14 at 45 degrees. Bone 1 is the body, since a parent
        // comes before its children whatever the order in the drawing.
        EXPECT_NEAR(posed(data, "roll", seconds).Bones()[1].origin.y, -10, 0.4) << seconds;
    }
}

TEST_F(ArtBakeTest, APlantedPartReachesTheGroundUnderATiltedParent) {
    const SkeletonData data = bakeRig("animation sit 1\n body rotate 30\n leg rotate -30\n leg y planted\n grounded");
    const Skeleton sitting = posed(data, "sit", 0);
    EXPECT_NEAR(sitting.Bones()[1].origin.y, -10, 0.4);
    // The two turns cancel out, so the leg is upright and its pivot must be its full length of 20
    // above the ground.
    EXPECT_NEAR(sitting.Bones()[2].origin.y, -20, 0.4);
    // The tilt carries the pivot from 10 below the ball's centre to 5 left of it. Planting then
    // moves the leg straight up, not along the tilted body, so the 5 remains.
    EXPECT_NEAR(sitting.Bones()[2].origin.x, -5, 0.1);
}

TEST_F(ArtBakeTest, ABrokenMotionIsRefusedWithItsLine) {
    // A fault in one property is reported at its own line, a fault of the whole animation at the
    // line that opens it. What goes wrong inside a plan is reported at the line that uses it.
    const std::pair<const char*, const char*> cases[] = {
        {"use bird", ":1: unknown plan bird"},
        {"use plan only kick sway=3", ":1: unknown parameter sway"},
        {"use plan only fly", ":1: the plan has no animation fly"},
        {"\nuse plan", ":2: nothing moves in the animation flap"},
        {"animation a 1\n leg rotate 0\n leg show\n grounded", ":1: nothing moves"},
        {"animation a 1\n wing rotate 3", ":2: unknown part wing"},
        {"animation a 1\n leg spin 3", ":2: unknown property spin"},
        {"animation a 1\n leg x $far", ":2: unknown parameter far"},
        {"animation a 1\n leg x 0.5:1 0.2:3", ":2: fractions must rise"},
        {"animation a 1\n leg x 1o", ":2: \"1o\" is not a number"},
        {"animation a 1\n leg hide 0.5", ":2: the line ends too soon"},
        {"animation a 1\n like b", ":2: no animation b"},
        {"animation a 0", ":1: an animation must last"},
        {"leg x 3", ":1: leg stands outside"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { bakeRig(broken.first); },
                    ThrowsMessage<bake::ContentError>(HasSubstr(std::string("stool.motion") + broken.second)));
    }
}

TEST_F(ArtBakeTest, ABrokenRigIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<circle id="a" r="3" data-parent="b"/>)", "unknown parent b"},
        {R"(<circle id="a" r="3" data-parent="b"/><circle id="b" r="3" data-parent="a"/>)", "b hangs on itself"},
        {R"(<circle r="3"/>)", "this shape belongs to no part"},
        {R"(<use id="a" href="#eye"/>)", "nothing is named #eye"},
    };
    for (const auto& broken : cases) {
        const std::string svg =
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'>\n" + broken.first + "</svg>";
        EXPECT_THAT([&] { bakeRig("", svg); },
                    ThrowsMessage<bake::ContentError>(HasSubstr("stool.svg:2: " + broken.second)));
    }
}

TEST_F(ArtBakeTest, SheetsHaveNeitherSeamsNorDarkFringes) {
    const bake::Drawing tile(write("tile.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">
        <rect y="4" width="8" height="4" fill="#f00" opacity="0.5"/></svg>)"));
    bake::WritePieces(folder / "tile.pieces", {tile.Whole("tile")});
    bake::PackSheets({folder / "ui", true, 1}, {folder / "tile.pieces"});

    const Json frame = ParseJson(bake::ReadFile(folder / "ui1@2x.json"))["sheet"]["frames"][0];
    // The drawing is 8 wide and the sheet is baked at double size.
    ASSERT_EQ(frame["width"], 16);
    const Bitmap sheet = Bitmap::Load(folder / "ui1@2x.png");
    const int left = frame["x"], top = frame["y"];
    // The next check reads the pixel to the left of the frame, so there has to be one.
    ASSERT_GT(left, 0);
    // Just outside the frame the edge colour goes on, so that smoothing at the border does not
    // blend in emptiness and show a seam.
    EXPECT_THAT(sheet.At(left - 1, top + 12), testing::FieldsAre(255, 0, 0, 128));
    // Row 7 is the last one above the red half, which starts at row 8. It is fully transparent yet
    // red, since black there would darken the edge when neighbouring pixels are blended.
    EXPECT_THAT(sheet.At(left, top + 7), testing::FieldsAre(255, 0, 0, 0));
}

TEST_F(ArtBakeTest, AFullSetNamesTheFrameThatIsLeftOver) {
    const bake::Bitmap large{1100, 1100};
    bake::WritePieces(folder / "two.pieces", {{"first", large}, {"second", large}});
    // The count is the number of sheets allowed. One sheet takes a single square of 1100 but not
    // both.
    const auto packOnto = [&](int count) { bake::PackSheets({folder / "ui", false, count}, {folder / "two.pieces"}); };
    EXPECT_NO_THROW(packOnto(2));
    EXPECT_THAT([&] { packOnto(1); }, ThrowsMessage<bake::ContentError>(HasSubstr("no room for second")));
}

TEST_F(ArtBakeTest, AnEmblemIsTheDrawingTurnedAndFittedIntoASquareWithARim) {
    // A faded group, which the renderer cannot turn by itself.
    const bake::Drawing post(write("post.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120">
        <g opacity="0.5"><rect x="-10" y="-30" width="20" height="100" fill="#00f"/></g></svg>)"));
    // The post reaches down to 70, past the view box that ends at 60, and its middle is at 20. The
    // emblem must therefore be fitted to the shape and not to the box.
    constexpr int side = 64;
    // The 20 by 100 post, shrunk to fill 56 pixels of 64.
    const struct {
        float degrees;
        // The scale is 0.56, so the width is 11.2 and the margin beside it (64 - 11.2) / 2 = 26.4.
        // A quarter turn swaps the two directions.
        Rect painted;
    } cases[] = {{0, {26.4, 4, 11.2, 56}}, {90, {4, 26.4, 56, 11.2}}};
    for (const auto& [degrees, painted] : cases) {
        const bake::Bitmap emblem = post.Emblem(degrees, side);
        ASSERT_EQ(emblem.width, side);
        ASSERT_EQ(emblem.height, side);
        int left = side, right = 0, top = side, bottom = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Half of the post's own alpha of 128: a pixel on the edge counts once about half
                // of it is covered.
                if (emblem.At(x, y).a < 64) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        EXPECT_NEAR(left, painted.x, 1) << degrees;
        EXPECT_NEAR(right, painted.Right(), 1) << degrees;
        EXPECT_NEAR(top, painted.y, 1) << degrees;
        EXPECT_NEAR(bottom, painted.Bottom(), 1) << degrees;
        // The group's opacity must be applied exactly once, turned or not.
        EXPECT_NEAR(emblem.At(side / 2, side / 2).a, 128, 2) << degrees;
    }
}

}  // namespace
}  // namespace qalam
