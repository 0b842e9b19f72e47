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

    /// Makes the buttons, and hides the game's whole `uiGroup` unless `Display` has come first.
    void Initialize();
    void setOptionsCallbacks(Toggle autospawn, Toggle unlock, Toggle hybrid);
    /// Fades the game's `uiGroup` in.
    void Display();
    void Update(double time);
    void UpdateMapButtons();

private:
    DisplayObject& addCornerButton(std::string_view image, int row);
    void addExitButton();
    void addOption(Group& panel, int row, std::string_view label, Toggle toggle);

    Game& game;
    Group& buttons;
    std::deque<MapButton> mapButtons;
    bool display = false;
};

}  // namespace qalam
