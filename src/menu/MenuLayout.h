#pragma once

#include <array>

#include "engine/display/Group.h"
#include "libs/sprite/Sprite.h"
#include "userdata/UserData.h"

namespace qalam {

struct Context;

/// What the letter panel looks like and how it moves: the sliding page, the icon column and the block picture.
class MenuLayout {
public:
    /// Closed, and hidden until `Display`.
    MenuLayout(const Context& context, Group& view);

    Group& MenuGroup() { return *menuGroup; }

    /// The invisible strip over the world beside the open panel.
    DisplayObject& GameSide() { return *gameSide; }

    void Display(bool instant);

    /// Replaces the icon of a slot, counted from 0, with a pulse.
    void updateButton(std::size_t slot, const BlockType& block, TouchHandler onTouch);
    void fadeOutButton(std::size_t slot);

    /// Shows the block's picture and slides open. Starting a slide cancels the other, and its callback.
    void selectBlock(const BlockType& block, Callback onOpened);
    void transitionToClose(Callback onClosed);

    void Update(float dt);

private:
    void addPage();
    void showBlockPicture(const BlockType& block);
    void transitionToOpen(Callback onOpened);
    void slide(float x, Easing easing, float iconAlpha, Callback onDone);
    float closedX() const;
    Vec2 iconPlace(std::size_t slot) const;

    const Context& context;
    Owned<Group> menuGroup;
    Group* sideMenu = nullptr;
    DisplayObject* gameSide = nullptr;
    std::array<Owned<DisplayObject>, UserData::offerCount> icons;
    Owned<Group> blockPicture;
    std::unique_ptr<Sprite> blockAnimation;
    Ticket menuTransition;
    Ticket sidemenuTransition;
};

}  // namespace qalam
