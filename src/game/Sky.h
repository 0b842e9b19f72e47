#pragma once

#include "engine/display/Group.h"
#include "game/World.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

class Game;

/// The sun with its eclipse, and the moon with its phases.
class Sky {
public:
    static constexpr int moonPhaseCount = 6;
    /// From 0 to below this, `eclipseState` is the progress of an eclipse; from here on there is none.
    static constexpr float noEclipse = 2;
    static constexpr float eclipseRequested = 3;

    explicit Sky(Game& game);

    void Update();
    void SetTint(Color tint);
    /// From 1 down to 0.5 in the middle of an eclipse.
    float Brightness() const { return brightness; }

    void Eclipse() { eclipseState = eclipseRequested; }
    void SetMoon(int phase, std::optional<int> nextPhase);
    int MoonPhase() const { return moonPhase; }
    const DisplayObject& Moon() const { return *moon->GetDisplayObject(); }
    /// The object travels and turns with the moon from now on.
    void AttachToMoon(DisplayObject& object) { moonAttachments.Insert(object); }

    float eclipseState = noEclipse;
    /// The phase that the moon takes at the next dusk, in place of the following one.
    std::optional<int> nextMoonPhase;

private:
    void moveSun(Hour hour);
    void runEclipse(Hour hour);
    void moveMoon(Hour hour);

    Game& game;
    DisplayObject& picture;
    Group& moonGroup;
    Group& moonAttachments;
    Group& sun;
    DisplayObject& eclipseDisc;
    std::unique_ptr<Sprite> moon;
    int moonPhase = 0;
    float brightness = 1;
};

}  // namespace qalam
