#pragma once

#include "engine/display/Viewport.h"

namespace qalam {

/// Where the main menu's pictures stand on one shape of screen. Players are counted from 1.
class MainMenuLayout {
public:
    explicit MainMenuLayout(const Viewport& viewport) : visible(viewport.visible) {}

    Rect Logo() const;
    Rect Player(int player) const;
    Rect Book(int player) const;
    Rect Information() const;
    Rect Language() const;
    Rect PopUp() const;

private:
    Rect visible;
};

}  // namespace qalam
