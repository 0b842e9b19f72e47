#pragma once

#include "engine/display/Group.h"
#include "userdata/LetterData.h"

namespace qalam {

class Game;

/// One level on the map: locked or open, with a star for each stage that has been mastered. A tap goes there.
class MapButton {
public:
    MapButton(Game& game, Group& parent, int level, Vec2 position);

    /// A button whose level has just opened loses its lock and glows until it is tapped.
    void Refresh();
    void Update(double time);

private:
    LevelStage stage() const;

    Game& game;
    int level;
    Owned<Group> group;
    DisplayObject& glow;
    DisplayObject& map;
    Owned<DisplayObject> lockIMG;
    std::vector<DisplayObject*> stars;
    bool highlighted = false;
};

}  // namespace qalam
