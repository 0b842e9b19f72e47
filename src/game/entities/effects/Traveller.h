#pragma once

#include "game/entities/Effect.h"

namespace qalam {

/// An effect that crosses the world from left to right, behind the animals, and is gone at its end.
class Traveller : public Effect {
public:
    using Effect::Effect;

    /// It sets out half a screen to the left of the position.
    void MoveTo(Vec2 position) override;
    void Persist(Archive& archive) override;
    void Loaded() override { Show(); }

protected:
    void Travel(float dt);
    void FrightenAnimalsBelow();
    virtual void Show();
    virtual float JourneysEnd() const { return worldWidth; }

    /// In its layer's space.
    Vec2 point;
    /// Seconds on the way.
    float lifeTime = 0;
};

}  // namespace qalam
