/*
 * Plays through the main menu by touch and key, and checks the scene, the saved files and the
 * pictures on the stage. Each MenuVisit is a running game with files of its own, and Relaunch
 * starts it again on the same files, which shows what is remembered. Taps start a game or open a
 * player's statistics, a long hold asks about deletion, and the information icon opens a guide.
 * Time passes when a test runs the menu.
 */
#include <gtest/gtest.h>

#include "MenuVisit.h"
#include "engine/display/Text.h"
#include "mainmenu/InfoText.h"

namespace qalam {
namespace {

constexpr Vec2 emptySky{20, 300};

TEST(MainMenu, OnlyAShortSteadyTouchStartsAGame) {
    struct Case {
        Vec2 travel;
        float seconds;
        TouchPhase end;
        Name scene;
    };
    // The limits are 30 units and about 2 seconds. Travel counts for each axis alone: (29, -29) is
    // 41 units long and still a tap. Player 3 has no files, so even the long touch opens no
    // question.
    for (const Case& touch : {Case{{29, -29}, 1.9F, TouchPhase::ended, scenes::game},
                              Case{{30, 0}, 0.1F, TouchPhase::ended, scenes::mainmenu},
                              Case{{0, 0}, 2.1F, TouchPhase::ended, scenes::mainmenu},
                              Case{{0, 0}, 0.1F, TouchPhase::cancelled, scenes::mainmenu}}) {
        MenuVisit menu;
        menu.Open();
        const Vec2 button = menu.Layout().Player(3).Centre();
        menu.Touch(TouchPhase::began, button);
        menu.Run(touch.seconds);
        menu.Touch(touch.end, button + touch.travel);
        EXPECT_EQ(menu.CurrentScene(), touch.scene) << touch.travel.x << " units in " << touch.seconds << " s";
        EXPECT_FALSE(menu.IsDialogOpen());
    }
}

TEST(MainMenu, StrayingCancellingAndLeavingEachEndAHold) {
    MenuVisit menu;
    // Only a player with something to delete is asked about, so without this world the test would
    // pass for nothing.
    menu.GiveWorldTo(1);
    menu.Open();
    const Vec2 button = menu.Layout().Player(1).Centre();
    for (const Callback& interrupt :
         {Callback([&] {
              menu.Touch(TouchPhase::moved, button + Vec2{0, 31});
          }),
          Callback([&] { menu.Touch(TouchPhase::cancelled, button); }), Callback([&] { menu.Open(); })}) {
        menu.Touch(TouchPhase::began, button);
        interrupt();
        // Three seconds are well past the time of a hold, so an interrupted one that still counted
        // would open the question here.
        menu.Run(3);
        // Ends the touch away from any button, so that it cannot count as a tap.
        menu.Touch(TouchPhase::ended, emptySky);
        EXPECT_FALSE(menu.IsDialogOpen());
    }
}

TEST(MainMenu, APlayerIsPlayedReviewedAndRemembersTheLanguage) {
    MenuVisit menu;
    // An unknown language is taken as Arabic, so the first tap on the button leads to English.
    menu.Files().Write("language", "fr");
    menu.Open();
    const MainMenuLayout layout = menu.Layout();
    // Nobody has played as this player yet, so the book leads nowhere.
    menu.Tap(layout.Book(2).Centre());
    EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);

    menu.Tap(layout.Language().Centre());
    menu.Tap(layout.Player(2).Centre());
    EXPECT_EQ(menu.CurrentScene(), scenes::game);
    EXPECT_EQ(menu.Files().Read("language", Folder::documents), "en");

    menu.PressKey("back");
    EXPECT_EQ(menu.CurrentScene(), scenes::stats);
    menu.PressKey("escape");
    EXPECT_FLOAT_EQ(menu.PictureIn(layout.Book(1)).alpha, 0.2F);
    EXPECT_FLOAT_EQ(menu.PictureIn(layout.Book(2)).alpha, 1);

    menu.Tap(layout.Language().Centre());
    menu.Tap(layout.Book(2).Centre());
    EXPECT_EQ(menu.CurrentScene(), scenes::stats);
    EXPECT_EQ(menu.Files().Read("language", Folder::documents), "ar");
}

TEST(MainMenu, APlayerWhoseFirstSaveWasCutBeforeItsWorldWasInPlaceIsInUse) {
    MenuVisit menu;
    const std::string world = PlayerFile(1, playerFiles::world);
    // The journal marks a save that was under way, so the waiting copy beside it is valid and the
    // player counts as in use.
    menu.Files().Write(PlayerFile(1, playerFiles::journal), R"({"files": ["gamestate.json"]})");
    menu.Files().Write(world + std::string(playerFiles::waiting), "{}");
    menu.Files().Write(PlayerFile(2, playerFiles::world) + std::string(playerFiles::waiting), "{}");
    menu.Open();
    EXPECT_FLOAT_EQ(menu.PictureIn(menu.Layout().Book(1)).alpha, 1);
    // Without a journal, a waiting copy is only what a save that was never made left behind.
    EXPECT_FLOAT_EQ(menu.PictureIn(menu.Layout().Book(2)).alpha, 0.2F);

    menu.Tap(menu.Layout().Player(1).Centre());
    // Starting the game finishes the interrupted save and puts the world in its place.
    EXPECT_TRUE(menu.Files().Exists(world, Folder::documents));
}

TEST(MainMenu, KeepsALanguageChosenJustBeforeTheGameIsClosed) {
    MenuVisit menu;
    menu.Open();
    menu.Tap(menu.Layout().Language().Centre());
    // The menu is not left for another scene here, so the exit itself has to save the choice.
    menu.GetApp().OnSystem(SystemEvent::exit);
    EXPECT_EQ(menu.Files().Read("language", Folder::documents), "en");

    menu.Relaunch();
    menu.Open();
    menu.Tap(menu.Layout().Language().Centre());
    menu.Tap(menu.Layout().Player(1).Centre());
    // The button switches from what was loaded. Arabic now shows that English had been read back.
    EXPECT_EQ(menu.Files().Read("language", Folder::documents), "ar");
}

TEST(MainMenu, TheInformationIconPulsesOnTheFirstRunUntilItIsTapped) {
    MenuVisit menu;
    const auto pulses = [&] {
        return menu.RunUntil(3, [&] { return menu.PictureIn(menu.Layout().Information()).scale.x > 1.29F; });
    };
    menu.Open();
    EXPECT_TRUE(pulses());
    // Lets the icon get past its largest size, so that the next check finds a second pulse and not
    // the rest of the first.
    menu.Run(1);
    EXPECT_TRUE(pulses());
    menu.Tap(menu.Layout().Information().Centre());
    EXPECT_FALSE(pulses());

    menu.Relaunch();
    menu.Open();
    EXPECT_FALSE(pulses());
}

TEST(PopUpScreen, ShieldsTheButtonsAndClosesAtATapOnceItHasArrived) {
    MenuVisit menu;
    menu.GiveWorldTo(4);
    menu.Open();
    const MainMenuLayout layout = menu.Layout();
    menu.Tap(layout.Information().Centre());
    // The guide is still on its way. Neither this tap nor the next may reach the buttons below or
    // close it.
    menu.Tap(layout.Player(4).Centre());
    menu.TapAndWait(layout.Book(4).Centre());
    EXPECT_TRUE(menu.IsDialogOpen());

    // Now it has arrived, and the tap closes it without also starting the game of the button
    // beneath.
    menu.TapAndWait(layout.Player(4).Centre());
    EXPECT_FALSE(menu.IsDialogOpen());
    EXPECT_EQ(menu.CurrentScene(), scenes::mainmenu);
    menu.Tap(layout.Player(4).Centre());
    EXPECT_EQ(menu.CurrentScene(), scenes::game);
}

void expectTidyGuide(MenuVisit& menu, bool arabic) {
    const std::vector<InfoTextRow> rows = LoadInfoText(menu.Files(), menu.GetContext().device.platform);
    const std::vector<Text*> texts = DescendantsOf<Text>(menu.GetStage());
    // The lines below index into the texts, so a wrong count has to end the check here.
    ASSERT_EQ(texts.size(), rows.size());
    EXPECT_EQ(texts.at(1)->X() < 0, arabic);

    std::size_t expected = 0;
    // A row is one text and its icons, so a row with two icons adds three parts.
    for (const InfoTextRow& row : rows) expected += 1 + row.icons.size();
    std::vector<Rect> taken;
    for (const auto& part : texts[0]->Parent()->GetChildren()) {
        const Rect box = BoundsOnStage(*part);
        EXPECT_TRUE(Encloses(menu.Layout().PopUp(), box)) << "part " << taken.size();
        // Comparing with the earlier parts alone still covers each pair once.
        for (const Rect& other : taken) EXPECT_FALSE(Collide(box, other)) << "part " << taken.size();
        taken.push_back(box);
    }
    EXPECT_EQ(taken.size(), expected);
}

TEST(PopUpScreen, EveryRowAndIconFitsInBothLanguagesOnEveryScreen) {
    for (const Platform platform : {Platform::ios, Platform::android}) {
        for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
            MenuVisit menu({.platform = platform, .screen = screen});
            menu.Open();
            for (const bool arabic : {true, false}) {
                SCOPED_TRACE(testing::Message() << screen.x << (arabic ? " ar" : " en"));
                menu.TapAndWait(menu.Layout().Information().Centre());
                expectTidyGuide(menu, arabic);
                menu.TapAndWait(emptySky);
                // The button changes to the other language, so the first round shows Arabic, the
                // second English. The guide has to be closed before, as it shields the button.
                menu.Tap(menu.Layout().Language().Centre());
            }
        }
    }
}

}  // namespace
}  // namespace qalam
