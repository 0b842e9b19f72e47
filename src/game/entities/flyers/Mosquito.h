#pragma once

#include "game/entities/flyers/Insect.h"

namespace qalam {

/// Only flies about. Its wings are so weak that its record needs a `weight` to lift it.
class Mosquito : public Insect {
public:
    using Insect::Insect;

    Vec2 GetRandomTarget() override { return LowTargetAhead(); }

private:
    void CreateInteractions() override;
};

}  // namespace qalam
