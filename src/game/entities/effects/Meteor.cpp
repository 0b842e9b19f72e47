/*
 * Starts out of sight above the sky, then gains speed and size in each update until it passes the
 * impact height, where it frightens the animals and throws sparks upward.
 */
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Falls ever faster and larger, and explodes above the ground.
class Meteor final : public Projectile {
public:
    explicit Meteor(const Birth& birth) : Projectile(birth, downLeft) {}

    void Initialize() override {
        scale = startingScale;
        // From 45 degrees left of straight down to 9 degrees right of it.
        direction = -pi * random.Whole(125, 155) / 100;
    }

    void MoveTo(Vec2 position) override { StartAt({position.x, game.SkyTop() - startingHeight}); }

    void Update(Step step) override {
        sprite->Update(step.dt);
        Fly(step.dt);
        airSpeed *= 1 + step.dt;
        scale *= 1 + step.dt / 2;
        // Only a meteor that leans right is turned, by a radian a second, until it falls straight;
        // the widest lean, 9 degrees, takes about 0.16 seconds. One that leans left keeps its
        // course.
        if (direction < straightDown) direction += step.dt;
        if (point.y > impactY) explode();
    }

private:
    static constexpr float downLeft = 135;
    static constexpr float startingScale = 0.2F;
    static constexpr float startingHeight = 200;
    static constexpr float straightDown = -1.5F * pi;
    static constexpr float impactY = 580;
    static constexpr int sparkCount = 16;
    static constexpr Vec2 sparkSpeed{120, 180};

    void explode() {
        destroy = true;
        game.context.soundPlayer.PlayOnce("explosion");
        game.FrightenAnimals();
        for (int i = 0; i < sparkCount; ++i) {
            // Dividing by 15 for 16 sparks puts one at each end of the half circle, 12 degrees
            // apart.
            const Vec2 upwardFan = Vec2::FromAngle(pi + pi * static_cast<float>(i) / (sparkCount - 1));
            Spark("firework-pink", {.position = point, .speed = upwardFan * sparkSpeed, .horizontalFactor = 0.5F});
        }
    }
};

template struct Kind<Meteor>;

}  // namespace qalam
