#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Falls ever faster and larger, and explodes above the ground.
class Meteor final : public Projectile {
public:
    explicit Meteor(const Birth& birth) : Projectile(birth, 135) {}

    void Initialize() override {
        scale = 0.2F;
        direction = -pi * random.Whole(125, 155) / 100;
    }

    void MoveTo(Vec2 position) override { StartAt({position.x, game.SkyTop() - 200}); }

    void Update(Step step) override {
        sprite->Update(step.dt);
        Fly(step.dt);
        airSpeed *= 1 + step.dt;
        scale *= 1 + step.dt / 2;
        if (direction < straightDown) direction += step.dt;
        if (point.y > impactY) explode();
    }

private:
    static constexpr float straightDown = -1.5F * pi;
    static constexpr float impactY = 580;

    void explode() {
        destroy = true;
        game.context.soundPlayer.PlayOnce("explosion");
        game.FrightenAnimals();
        for (int i = 15; i <= 30; ++i) {
            const Vec2 outwards = Vec2::FromAngle(static_cast<float>(i) * pi / 15);
            Spark("firework-pink", {.position = point, .speed = outwards * Vec2{120, 180}, .horizontalFactor = 0.5F});
        }
    }
};

template struct Kind<Meteor>;

}  // namespace qalam
