#include <gtest/gtest.h>

#include "MenuVisit.h"

namespace qalam {
namespace {

constexpr int player = 2;
constexpr int filesOfAPlayer = 3 * playerFiles::all.size();

// From the middle of the player's button.
constexpr Vec2 leftAnswer{-56, -149};
constexpr Vec2 rightAnswer{56, -149};
constexpr Vec2 betweenTheAnswers{0, -149};
constexpr Vec2 nextButton{184, 0};

/// The confirmation, open over one of two players who have every file that a player can have.
class Confirmation : public MenuVisit {
public:
    explicit Confirmation(std::string_view language) {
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
    float BookAlpha() { return PictureIn(Layout().Book(player)).alpha; }
    long FilesOf(int owner) {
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
        EXPECT_NE(menu.IsDialogOpen(), answer.closes);
        EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);
    }
}

TEST(DeleteScreen, StrayTouchesAfterClosingNeitherDeleteNorStartAGame) {
    Confirmation menu("en");
    menu.Tap(menu.Point(rightAnswer));
    menu.TapAndWait(menu.Point(leftAnswer));
    EXPECT_EQ(menu.FilesOf(player), filesOfAPlayer);

    menu.Tap({20, 300});
    EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);

    menu.Hold(player);
    menu.Touch(TouchPhase::began, menu.Point(nextButton));
    menu.Run(1);
    menu.Touch(TouchPhase::ended, menu.Point(nextButton));
    EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);
}

TEST(DeleteScreen, APlayerStaysInUseUntilEveryFileIsGone) {
    for (int failing = 0;; ++failing) {
        Confirmation menu("en");
        int operations = 0;
        menu.Files().SetGate([&] { return operations++ != failing; });
        menu.TapAndWait(menu.Point(leftAnswer));
        menu.Files().SetGate({});
        const bool gone = menu.FilesOf(player) == 0;
        EXPECT_EQ(menu.BookAlpha() < 1, gone) << "operation " << failing;

        menu.Open();
        menu.Hold(player);
        EXPECT_NE(menu.IsDialogOpen(), gone) << "operation " << failing;
        if (failing >= operations) break;
    }
}

}  // namespace
}  // namespace qalam
