#pragma once

#include <deque>

#include "game/MapButton.h"

namespace qalam {

/// The head-up display: the map, the exit button and, in the simulator, the developer's options.
class UI {
public:
    /// Changes an option and returns whether it is now on.
    using Toggle = std::function<bool()>;

    explicit UI(Game& game);

    void setOptionsCallbacks(Toggle autospawn, Toggle hybrid);
    /// Shows everything in the game's `uiGroup`, which starts hidden.
    void Display(bool instant);
    void Update(double time);
    void UpdateMapButtons();

private:
    DisplayObject& addCornerButton(std::string_view image, int row);
    void addExitButton();
    void addOption(Group& panel, int row, std::string_view label, Toggle toggle);
    bool unlock();

    Game& game;
    std::deque<MapButton> mapButtons;
};

}  // namespace qalam
