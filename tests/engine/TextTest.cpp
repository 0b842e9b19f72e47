/*
 * Lays out strings in the game's font and checks joined letters, line breaks, alignment and
 * drawing on whole pixels. Sizes are compared with other measured sizes instead of fixed numbers.
 * The last two tests go further than the layout: one examines the printed coverage, the other the
 * corners that a Stage paints into a Canvas.
 */
#include "engine/display/Text.h"

#include <gtest/gtest.h>

#include "engine/display/Canvas.h"
#include "engine/display/Stage.h"
#include "engine/system/Device.h"

namespace qalam {
namespace {

class TextTest : public testing::Test {
protected:
    // A width of 0 sets no limit, so lines then end only at line feeds.
    Vec2 sizeOf(std::string_view text, float width = 0) { return TextBlock(font, text, {.width = width}).Size(); }

    Font font{ResourceFolder() / gameFontFile};
};

TEST_F(TextTest, ArabicLettersJoin) {
    // Five joined letters must be narrower than three separate ones, which could not be if each
    // were set in its isolated form.
    EXPECT_LT(sizeOf("ببببب").x, 3 * sizeOf("ب").x);
}

TEST_F(TextTest, LinesBreakBetweenWordsAndAtLineFeeds) {
    const Vec2 twoWords = sizeOf("قلم قلم");
    // At exactly the width of two words, four words take 2 lines; one unit less and each word
    // needs its own, which makes 4. An empty string, or the lone first byte of a two-byte UTF-8
    // character, still takes one line.
    const struct {
        std::string_view text;
        float width;
        float lines;
    } cases[] = {{"قلم قلم قلم قلم", twoWords.x, 2},
                 {"قلم قلم قلم قلم", twoWords.x - 1, 4},
                 {"a\n\nb", 0, 3},
                 {"  too   narrow ", 1, 2},
                 {"", 100, 1},
                 {"\xd9", 100, 1}};
    for (const auto& [text, width, lines] : cases) {
        EXPECT_FLOAT_EQ(sizeOf(text, width).y, lines * twoWords.y) << text;
    }
}

TEST_F(TextTest, ALineStandsWhereItIsAligned) {
    for (const auto& [align, third] : {std::pair{Align::left, 0}, {Align::centre, 1}, {Align::right, 2}}) {
        const Ink ink = TextBlock(font, "قلم 28", {.width = 300, .align = align}).Print(1);
        int inked = 0;
        for (int i = 0; i < std::ssize(ink.coverage); ++i) {
            if (ink.coverage[i] == 0) continue;
            ++inked;
            // Scales the pixel's column to a third of the width: in a print 300 wide, column 120
            // gives 120 * 3 / 300 = 1, the middle.
            ASSERT_EQ(i % ink.width * 3 / ink.width, third);
        }
        // A blank print would pass the loop with nothing checked.
        EXPECT_GT(inked, 100);
    }
}

TEST_F(TextTest, ItIsPrintedPixelForPixelAtEveryWindowSize) {
    Stage stage;
    // The fractions put the text between pixels unless painting rounds its place.
    stage.Add<Text>(font, "Qalam", TextStyle{}).SetPosition({500.3, 400.7});
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1600, 720}}) {
        stage.viewport = Viewport::ForScreen(screen);
        Canvas canvas;
        stage.Paint(canvas);
        const auto pixelOfCorner = [&](int corner) {
            return (canvas.Vertices().at(corner).position - Vec2{0, stage.viewport.Top()}) * canvas.PixelsPerUnit();
        };
        // Corners 0 and 2 are opposite, so their distance in screen pixels must equal the
        // texture's size, or the text would be stretched.
        EXPECT_LT((pixelOfCorner(2) - pixelOfCorner(0) - canvas.Batches()[0].texture->Size()).Length(), 0.01);
        EXPECT_NEAR(pixelOfCorner(0).y, std::round(pixelOfCorner(0).y), 0.01);
    }
}

}  // namespace
}  // namespace qalam
