/*
 * Checks the question that asks whether a player should be deleted. Confirmation fills the folders
 * of two players, opens the menu and holds one player's button until the question appears. The
 * tests then touch points measured from that button and look at the files on disk, the player's
 * book and the scene. A painted copy of the menu shows whether the drawn answers lie where touches
 * are taken.
 */
#include <gtest/gtest.h>

#include "MenuVisit.h"
#include "engine/display/Bitmap.h"

namespace qalam {
namespace {

constexpr int player = 2;
// Each file counts three times: as itself, with ".bad" and with ".tmp".
constexpr int filesOfAPlayer = 3 * playerFiles::all.size();

// From the middle of the player's button.
constexpr Vec2 leftAnswer{-56, -149};
constexpr Vec2 rightAnswer{56, -149};
constexpr Vec2 betweenTheAnswers{0, -149};
constexpr Vec2 nextButton{184, 0};

// In fractions of the speech bubble.
constexpr Rect leftArea{0.15F, 0.4F, 0.23F, 0.34F};
// The mirror image of the left area: that one ends at 0.38, this one begins at 1 - 0.38 = 0.62.
constexpr Rect rightArea{0.62F, 0.4F, 0.23F, 0.34F};
constexpr Pixel yesRed{234, 84, 72, 255};
constexpr Pixel noBlue{79, 143, 230, 255};

/// The confirmation, open over one of two players who have every file that a player can have.
class Confirmation : public MenuVisit {
public:
    explicit Confirmation(std::string_view language) {
        // Files and language must be in place before Open, since the menu shows what it finds
        // then. Player 1 gets the same files to show that they survive.
        for (const std::string_view name : playerFiles::all) {
            for (const char* ending : {"", ".bad", ".tmp"}) {
                for (const int owner : {1, player}) Files().Write(PlayerFile(owner, name) + ending, "{}");
            }
        }
        Files().Write("language", language);
        Open();
        Hold(player);
    }

    Vec2 Point(Vec2 offset) { return Layout().Player(player).Centre() + offset; }
    /// Where the bubble listens for an answer, on the stage.
    Rect Area(const Rect& fraction) {
        const Rect button = Layout().Player(player);
        // The bubble is centred one button height above the button. For a button of 160 by 160 it
        // measures 240 by 160, and the left area begins 36 units in and is 55.2 wide.
        const Rect bubble = Rect::Around(button.Centre() - Vec2{0, button.h}, {1.5F * button.w, button.h});
        return {bubble.x + fraction.x * bubble.w, bubble.y + fraction.y * bubble.h, fraction.w * bubble.w,
                fraction.h * bubble.h};
    }
    float BookAlpha() { return PictureIn(Layout().Book(player)).alpha; }
    long FilesOf(int owner) {
        // An empty name gives the player's folder. Listing a folder that does not exist throws, so
        // it has to remain when its files are deleted.
        return std::distance(std::filesystem::directory_iterator(Documents() / PlayerFile(owner, "")), {});
    }
};

TEST(DeleteScreen, YesIsWhereReadingStartsAndDeletesOnlyThatPlayer) {
    struct Case {
        const char* language;
        Vec2 touch;
        bool deletes;
        bool closes;
    };
    for (const Case& answer :
         {Case{"ar", rightAnswer, true, true}, Case{"ar", leftAnswer, false, true}, Case{"en", leftAnswer, true, true},
          Case{"en", rightAnswer, false, true}, Case{"en", betweenTheAnswers, false, false},
          Case{"en", {0, 0}, false, false}, Case{"en", nextButton, false, true}}) {
        SCOPED_TRACE(testing::Message() << answer.language << " " << answer.touch.x << " " << answer.touch.y);
        Confirmation menu(answer.language);
        menu.TapAndWait(menu.Point(answer.touch));
        EXPECT_EQ(menu.FilesOf(player), answer.deletes ? 0 : filesOfAPlayer);
        EXPECT_EQ(menu.FilesOf(1), filesOfAPlayer);
        EXPECT_NEAR(menu.BookAlpha(), answer.deletes ? 0.2 : 1, 0.001);
        // The two values must differ: a question that closes is no longer open.
        EXPECT_NE(menu.IsDialogOpen(), answer.closes);
        EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);
    }
}

struct Paint {
    int inside = 0;
    int around = 0;
};

/// How many pixels of that colour lie in the area, and how many in a band around it.
Paint paintIn(const Bitmap& picture, const Rect& area, Pixel colour) {
    constexpr float band = 10;
    const auto near = [&](Pixel pixel) {
        // The differences of the three channels are added up, so slightly blended pixels still
        // count.
        return std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < 40;
    };
    Paint paint;
    const Rect outer = area.Grown(band);
    for (int y = static_cast<int>(outer.y); y < static_cast<int>(outer.Bottom()); ++y) {
        for (int x = static_cast<int>(outer.x); x < static_cast<int>(outer.Right()); ++x) {
            if (!near(picture.At(x, y))) continue;
            // A pixel is judged by its centre. Stage units serve as pixel positions here, so the
            // picture needs one pixel for each unit.
            ++(area.Contains({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F}) ? paint.inside
                                                                                           : paint.around);
        }
    }
    return paint;
}

TEST(DeleteScreen, EachAnswerIsDrawnOnTheAreaThatTakesIt) {
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        Confirmation menu(language);
        const bool arabic = std::string_view(language) == "ar";
        const Rect yes = menu.Area(arabic ? rightArea : leftArea);
        const Rect no = menu.Area(arabic ? leftArea : rightArea);
        const Bitmap picture = menu.Capture();
        for (const auto& [area, colour] : {std::pair(yes, yesRed), std::pair(no, noBlue)}) {
            const Paint paint = paintIn(picture, area, colour);
            EXPECT_GT(paint.inside, area.w * area.h / 2);
            // Paint in the band would mean that an answer is drawn wider than the area that takes
            // its touches.
            EXPECT_EQ(paint.around, 0);
        }
    }
}

TEST(DeleteScreen, StrayTouchesAfterClosingNeitherDeleteNorStartAGame) {
    Confirmation menu("en");
    menu.Tap(menu.Point(rightAnswer));
    // This lands on "yes" while the question is still closing, and must not count.
    menu.TapAndWait(menu.Point(leftAnswer));
    EXPECT_EQ(menu.FilesOf(player), filesOfAPlayer);

    menu.Tap({20, 300});
    EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);

    menu.Hold(player);
    // The touch begins while the question is open. One second is short enough for a tap, so
    // without the question its end could start a game.
    menu.Touch(TouchPhase::began, menu.Point(nextButton));
    menu.Run(1);
    menu.Touch(TouchPhase::ended, menu.Point(nextButton));
    EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);
}

TEST(DeleteScreen, APlayerStaysInUseUntilEveryFileIsGone) {
    // Each round refuses one file operation, the first, then the second and so on. The last round
    // is the one where the deletion needed fewer operations than that, so nothing was refused.
    for (int failing = 0;; ++failing) {
        Confirmation menu("en");
        int operations = 0;
        menu.Files().SetGate([&] { return operations++ != failing; });
        menu.TapAndWait(menu.Point(leftAnswer));
        // The gate refers to a local variable that dies before the menu, and it must not hinder
        // the reopening below.
        menu.Files().SetGate({});
        const bool gone = menu.FilesOf(player) == 0;
        // One file left over is enough to keep the book bright and to let a hold bring up the
        // question again.
        EXPECT_EQ(menu.BookAlpha() < 1, gone) << "operation " << failing;

        menu.Open();
        menu.Hold(player);
        EXPECT_NE(menu.IsDialogOpen(), gone) << "operation " << failing;
        if (failing >= operations) break;
    }
}

}  // namespace
}  // namespace qalam
