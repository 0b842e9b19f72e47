#pragma once

#include "game/Game.h"
#include "game/Level.h"
#include "game/entities/Kind.h"

namespace qalam {

/// Lifts the ground for a while. However it ends, it leaves the world as it found it.
class Tremor : public Entity {
public:
    using Entity::Entity;

    void Destroy(bool instant) override {
        End();
        Entity::Destroy(instant);
    }

protected:
    /// Calms the world at once, because a save may come before the game removes the entity.
    void End() {
        destroy = true;
        if (std::exchange(hasEnded, true)) return;
        game.GetLevel().LiftGround(0);
        Calm();
    }

    /// Undoes whatever else the kind has done.
    virtual void Calm() = 0;

private:
    bool hasEnded = false;
};

}  // namespace qalam
