#pragma once

#include "mainmenu/BookIcon.h"

namespace qalam {

/// A speech bubble over a player's button that asks whether to delete the player. While shown, it takes every touch.
class DeleteScreen {
public:
    /// Shows itself at once. The book icon must outlive it.
    DeleteScreen(Context& context, Group& parent, int player, BookIcon& book, const Rect& playerButton, Name language);

private:
    void show();
    void hide();
    void answer(Vec2 point);
    void deletePlayer();

    Context& context;
    int index;
    BookIcon& infoButton;
    /// The picture, and as much again below it.
    Rect touchBox;
    Rect yes;
    Rect no;
    Owned<DisplayObject> object;
    Ticket transition;
};

}  // namespace qalam
