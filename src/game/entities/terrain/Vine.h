#pragma once

#include "engine/display/Shapes.h"
#include "game/entities/terrain/Environment.h"

namespace qalam {

/// A creeper that hangs from the home tree and bends in the wind.
class Vine final : public Environment {
public:
    Vine(Game& world, const Rect& area) : Environment(world, "vine", {classes::scenery}, area) {}

    void Display(Group& parent, bool isNew) override;
    void SetTint(Color tint) override;
    void ApplyWind(float wind);

private:
    std::vector<Handle<Rectangle>> segments;
    /// One on each segment.
    std::vector<Handle<DisplayObject>> leaves;
};

}  // namespace qalam
