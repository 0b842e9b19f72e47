/*
 * Builds the first screen and turns the touches on its parts into scene changes or overlays. A tap
 * on a player leads to the game, one on a book to the statistics, and a hold to the deletion
 * screen. Players and books both ask isInformationShown, so they do nothing under the open guide.
 */
#include "mainmenu/MainMenu.h"

#include "engine/system/SceneManager.h"
#include "libs/Images.h"
#include "userdata/PlayerFiles.h"

namespace qalam {

MainMenu::MainMenu(Context& context, Group& view)
    : context(context),
      layout(context.stage.viewport),
      background(context, view),
      front(view.Add<Group>()),
      informationIcon(context, *front, layout.Information(), [this] { showInformation(); }),
      language(context, *front, layout.Language()) {
    const Rect logo = layout.Logo();
    context.images.loadPicture(*front, "art/logo-alpha.png", logo.Size()).SetPosition(logo.Centre());
    // Players count from 1 and books from 0, so this order lets offerDeletion find player 3 at
    // books[2].
    for (int player = 1; player <= playerCount; ++player) addPlayer(player);
}

void MainMenu::Exit() const {
    Log("EXIT MAIN");
    language.Save();
}

void MainMenu::addPlayer(int player) {
    books.emplace_back(context, *front, player, layout.Book(player), [this, player] { openStatistics(player); });
    players.emplace_back(context, *front, player, layout.Player(player),
                         PlayerButton::Actions{.isEnabled = [this] { return !isInformationShown(); },
                                               .onTap = [this, player] { startGame(player); },
                                               .onHold = [this, player] { offerDeletion(player); }});
}

void MainMenu::startGame(int player) {
    Log("starting game for player {} language: {}", player, language.Current().Text());
    language.Save();
    context.scenes.GoTo(scenes::game, {.player = player, .language = language.Current()});
}

void MainMenu::openStatistics(int player) {
    if (!isInformationShown()) context.scenes.GoTo(scenes::stats, {.player = player});
}

void MainMenu::offerDeletion(int player) {
    // An earlier screen goes even if this player's book is not in use and no new one follows.
    deleteScreen.reset();
    BookIcon& book = books[player - 1];
    if (book.IsInUse()) deleteScreen.emplace(context, *front, player, book, layout.Player(player), language.Current());
}

void MainMenu::showInformation() {
    if (popUp) {
        // The language may have been changed since the guide was built, so its text is made anew.
        popUp->updateText(language.Current());
    } else {
        popUp.emplace(context, *front, layout.PopUp(), layout.Information().Centre(), language.Current());
    }
    popUp->show();
}

}  // namespace qalam
