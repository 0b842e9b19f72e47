/*
 * Keeps the menu's parts together with the screens that come and go over them, and gives the parts
 * one object for their callbacks to reach.
 */
#pragma once

#include <deque>

#include "mainmenu/DeleteScreen.h"
#include "mainmenu/InformationIcon.h"
#include "mainmenu/LanguageButton.h"
#include "mainmenu/MainMenuLayout.h"
#include "mainmenu/MenuBackground.h"
#include "mainmenu/PlayerButton.h"
#include "mainmenu/PopUpScreen.h"

namespace qalam {

/// One visit to the first screen: the logo, the four players with their books, the language and the parents' guide.
class MainMenu {
public:
    MainMenu(Context& context, Group& view);
    // Callbacks in the parts hold this object's address, so a copy would still call the menu it
    // was made from.
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    void OnFrame(double time) { background.OnFrame(time); }
    void Exit() const;
    void SaveLanguage() const { language.Save(); }

private:
    void addPlayer(int player);
    void startGame(int player);
    void openStatistics(int player);
    void offerDeletion(int player);
    void showInformation();
    bool isInformationShown() const { return popUp && popUp->IsVisible(); }

    Context& context;
    MainMenuLayout layout;
    MenuBackground background;
    Owned<Group> front;
    InformationIcon informationIcon;
    LanguageButton language;
    // A deque never moves its elements when it grows at the end, and each button's touch handler
    // holds the button's address.
    std::deque<PlayerButton> players;
    std::deque<BookIcon> books;
    std::optional<PopUpScreen> popUp;
    std::optional<DeleteScreen> deleteScreen;
};

}  // namespace qalam
