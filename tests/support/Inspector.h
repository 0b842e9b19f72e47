#pragma once

#include <map>
#include <string_view>

#include "engine/display/Canvas.h"
#include "scenes/GameScene.h"
#include "support/Harness.h"

namespace qalam {

/// Runs the game while watching for what must never happen, whatever the child does. Throws on the first such fault.
class Inspector {
public:
    /// In seconds: no stunt suspends the physics of an animal for longer.
    static constexpr float longestAct = 30;

    explicit Inspector(Harness& harness) : harness(harness) {}

    void Step(int updates);
    /// For whenever no finger is on the screen.
    void CheckFocusIsFree() const;
    /// The game time that it has watched.
    double Seconds() const { return static_cast<double>(updatesWatched) / updatesPerSecond; }

private:
    void checkPicture();
    void checkWorld(const Game& game);
    void checkEntity(Entity& entity);
    /// Fails once the entity has been seen in that state for longer than its excuse lasts.
    void tolerate(Entity& entity, std::string_view state, float seconds);

    using Spells = std::map<std::pair<int, std::string_view>, int>;

    Harness& harness;
    Canvas canvas;
    long updatesWatched = 0;
    Handle<const Game> watched;
    /// For how many checks in a row an entity has been in a doubtful state.
    Spells spells;
    Spells earlierSpells;
};

/// Null on any other screen.
GameScene* CurrentGameScene(Harness& harness);

}  // namespace qalam
