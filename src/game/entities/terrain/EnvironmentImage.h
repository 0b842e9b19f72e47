#pragma once

#include "game/entities/terrain/Environment.h"

namespace qalam {

/// A picture that belongs to the level, such as a tree.
class EnvironmentImage : public Environment {
public:
    EnvironmentImage(Game& world, std::string_view image, const Rect& area,
                     const ClassSet& pieceClasses = {classes::environment, classes::solid, classes::wall,
                                                     classes::sticky});

    void Display(Group& parent, bool isNew) override;
};

}  // namespace qalam
