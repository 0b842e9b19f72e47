#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "mainmenu/DriftingAnimal.h"

namespace qalam {

/// The game's landscape swinging to and fro behind the main menu, with animals tumbling across it.
class MenuBackground {
public:
    MenuBackground(Context& context, Group& parent);

    /// The time is in seconds.
    void OnFrame(double time);

private:
    struct Layer {
        Handle<Group> group;
        float speed = 0;
        Vec2 rest;
    };

    void addLayers(Context& context);
    void addAnimals(Context& context);
    void swingLayers(double time);

    Owned<Group> layerGroup;
    Owned<Group> animalGroup;
    std::vector<Layer> layers;
    std::vector<DriftingAnimal> animals;
    std::optional<double> lastTime;
};

}  // namespace qalam
