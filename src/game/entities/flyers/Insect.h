#pragma once

#include "game/behaviour/Expire.h"
#include "game/entities/flyers/FlyerKind.h"

namespace qalam {

/// A small flyer that lives for its record's `lifeTime`, or until a tap bursts it.
class Insect : public Bird {
public:
    using Bird::Bird;

    void Clicked() override;

protected:
    struct Wings {
        float flyPower;
        int maxSpeed;
        float flapInterval = 0.1F;
        Name animation = "fly";
    };

    /// Gives it its wings and starts its life time.
    void Hatch(const Wings& wings);
    /// A random target a little ahead, at the height of the animals' heads.
    Vec2 LowTargetAhead();

private:
    qalam::Expire expire{*this};
};

}  // namespace qalam
