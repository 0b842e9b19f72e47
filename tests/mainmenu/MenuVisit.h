#pragma once

#include "engine/display/Image.h"
#include "mainmenu/MainMenuLayout.h"
#include "support/Descendants.h"
#include "support/Harness.h"
#include "userdata/PlayerFiles.h"

namespace qalam {

/// The game, with what a finger does on the main menu.
class MenuVisit : public Harness {
public:
    using Harness::Harness;

    void Open() { GoTo(scenes::mainmenu); }
    MainMenuLayout Layout() { return MainMenuLayout(GetStage().viewport); }
    Storage& Files() { return GetContext().storage; }
    Image& PictureIn(const Rect& area) { return *DescendantsAt<Image>(GetStage(), area.Centre()).at(0); }

    void GiveWorldTo(int player) { Files().Write(PlayerFile(player, playerFiles::world), "{}"); }

    void Hold(int player) {
        const Vec2 button = Layout().Player(player).Centre();
        Touch(TouchPhase::began, button);
        Run(2.5F);
        Touch(TouchPhase::ended, button);
    }

    /// Also waits for whatever the tap sets moving.
    void TapAndWait(Vec2 position) {
        Tap(position);
        Run(0.6F);
    }

    /// Whether a confirmation or the guide takes every touch.
    bool IsDialogOpen() { return GetStage().touches.Focus() != nullptr; }
};

}  // namespace qalam
