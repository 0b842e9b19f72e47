/*
 * Checks how pictures are found on sprite sheets and fitted to a wanted size. The first test
 * writes tiny sheets into a temporary folder to pin down the arithmetic; the others load the
 * game's own resources at both resolutions. A missing picture must be named in the error.
 */
#include "libs/Images.h"

#include <gmock/gmock.h>

#include "engine/display/Canvas.h"
#include "engine/display/Stage.h"
#include "engine/system/Device.h"
#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

auto stopsWith(const char* message) {
    return testing::ThrowsMessage<std::logic_error>(testing::StrEq(message));
}

TEST(MultiSheet, FindsTrimmedFramesOnTheFirstSheetThatHoldsThem) {
    const TemporaryFolder folder;
    Storage storage(folder.Path(), folder.Path());
    // Empty picture files will do, because the checks use only the numbers in the descriptions.
    storage.Write("set1@2x.png", "");
    storage.Write("set2@2x.png", "");
    storage.Write("set1@2x.json", R"({"frameIndex": {"twice": 1}, "sheet": {"sheetContentWidth": 64,
        "sheetContentHeight": 64, "frames": [{"x": 2, "y": 4, "width": 10, "height": 20}]}})");
    storage.Write("set2@2x.json", R"({"frameIndex": {"twice": 1, "trimmed": 1}, "sheet": {"sheetContentWidth": 64,
        "sheetContentHeight": 64, "frames": [{"x": 1, "y": 3, "width": 20, "height": 10,
        "sourceX": 10, "sourceY": 40, "sourceWidth": 40, "sourceHeight": 80}]}})");
    const SheetSet set{"set", 1, 2};

    const MultiSheet sheets(storage, set, true);
    EXPECT_EQ(sheets.GetFrame("twice")->region.source, (Rect{2, 4, 10, 20}));
    // The second sheet lies to the right of the first, so its x is 64 + 1 = 65.
    EXPECT_EQ(sheets.GetFrame("trimmed")->region.source, (Rect{65, 3, 20, 10}));
    // The kept part is a share of the untrimmed picture: 10 / 40, 40 / 80, 20 / 40 and 10 / 80.
    // The size below is that whole picture, 40 by 80, halved for the double resolution.
    EXPECT_EQ(sheets.GetFrame("trimmed")->region.kept, (Rect{0.25, 0.5, 0.5, 0.125}));
    EXPECT_EQ(sheets.GetFrame("trimmed")->size, (Vec2{20, 40}));
    EXPECT_EQ(sheets.GetFrame("other"), nullptr);
    EXPECT_THAT([&] { MultiSheet(storage, set, false); }, stopsWith("cannot load sheet set1.png"));
}

class ImagesTest : public testing::Test {
protected:
    float textureWidthOfFile(Images& images) {
        stage.Clear();
        // A shape of 100 by 50 in a box of 70 by 60 is limited by the width: 70 / 100 = 0.7, which
        // makes the height 35.
        EXPECT_EQ(images.loadIcon(stage, "art/misc/sunmask.png", {100, 50}, {70, 60}).size, (Vec2{70, 35}));
        Canvas canvas;
        stage.Paint(canvas);
        // The stage was cleared first, so the first batch belongs to this icon.
        return canvas.Batches().at(0).texture->Size().x;
    }

    // Must stay above the two Images, which are built from it in the order of declaration.
    Storage storage{ResourceFolder(), {}};
    Images low{storage, false};
    Images high{storage, true};
    Stage stage;
};

TEST_F(ImagesTest, BothResolutionsHoldTheSamePicturesAtTheSameSizes) {
    // Pointers to members let one loop compare the same set in both objects.
    for (const auto set : {&Images::ui, &Images::background, &Images::skeletonParts}) {
        EXPECT_EQ((low.*set).Frames().size(), (high.*set).Frames().size());
        for (const auto& [name, frame] : (low.*set).Frames()) {
            const MultiSheet::Frame* sharp = (high.*set).GetFrame(name);
            EXPECT_TRUE(sharp && sharp->size == frame.size) << name;
        }
    }
    EXPECT_EQ(textureWidthOfFile(high), 2 * textureWidthOfFile(low));
}

TEST_F(ImagesTest, AnIconFrameKeepsItsOwnProportionsAndAMissingPictureIsNamed) {
    const Vec2 drawn = high.ui.GetFrame("icons/lion")->size;
    // The box is 3 times the frame's width and 2 times its height, so the smaller factor, 2,
    // decides. The odd proportions of 1 to 9 must be ignored.
    EXPECT_LT((high.loadIcon(stage, "icons/lion", {1, 9}, drawn * Vec2{3, 2}).size - drawn * 2).Length(), 0.01);

    // load answers with null, while the other two throw.
    EXPECT_EQ(high.load(stage, "unicorn", {9, 9}), nullptr);
    EXPECT_THAT([&] { high.loadCropped(stage, "unicorn", {9, 9}); }, stopsWith("image unicorn not found from sheets!"));
    EXPECT_THAT([&] { high.loadIcon(stage, "unicorn.png", {9, 9}, {9, 9}); }, stopsWith("icon unicorn.png not found!"));
}

}  // namespace
}  // namespace qalam
