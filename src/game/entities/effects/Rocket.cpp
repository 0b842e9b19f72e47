#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Takes off from the ground and dwindles into the sky, which stops every animal in its tracks.
class Rocket final : public Projectile {
public:
    explicit Rocket(const Birth& birth) : Projectile(birth, upright) {}

    void Initialize() override { Veer(); }
    void MoveTo(Vec2 position) override { StartAt({position.x, groundY - 1}); }

    void Update(Step step) override {
        sprite->Update(step.dt);
        if (LiftsOff()) PlaySound("rocket");
        if (sprite->AnimationName() != flight) return;
        Dwindle(step.dt, dwindlingSlowness);
        Fly(step.dt);
        airSpeed *= 1 + step.dt / accelerationTime;
        if (point.y >= outerSpace) return;
        game.FrightenAnimals(true);
        destroy = true;
    }

private:
    static constexpr float dwindlingSlowness = 400;
    static constexpr float accelerationTime = 1.5F;
    static constexpr float outerSpace = -400;
};

template struct Kind<Rocket>;

}  // namespace qalam
