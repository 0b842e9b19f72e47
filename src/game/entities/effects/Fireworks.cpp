/*
 * Waits out the launch animation, then in each update shrinks with height, moves, speeds up and
 * drops sparks behind. A tap or enough height ends the flight with a ring of sparks, a bang and
 * frightened animals. LiftsOff has to run before the animation check, since it is what switches
 * the sprite to the flight.
 */
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Burns its fuse, climbs on a trail of sparks, and bursts high up or when it is tapped.
class Fireworks final : public Projectile {
public:
    explicit Fireworks(const Birth& birth) : Projectile(birth, upright) {}

    void Initialize() override { Veer(); }
    void MoveTo(Vec2 position) override { StartAt({position.x, launchY}); }
    // Only noted here, so a tap on the burning fuse waits and takes effect in the first update of
    // the flight.
    void Clicked() override { tapped = true; }

    void Update(Step step) override {
        sprite->Update(step.dt);
        LiftsOff();
        if (sprite->AnimationName() != flight) return;
        // Full size at 660 and half size at 410, as (410 - 160) / 500 is 0.5; the lower bound
        // keeps the scale above zero.
        scale = std::clamp((point.y - vanishingY) / (launchY - vanishingY), smallest, 1.0F);
        Fly(step.dt);
        airSpeed *= 1 + step.dt;
        leaveTrail(step.dt);
        if (tapped || point.y < burstY()) burst();
    }

private:
    static constexpr std::array<Name, 3> colours{"firework-blue", "firework-green", "firework-pink"};
    static constexpr float launchY = 660;
    /// It shrinks as it climbs, and would be no more than a speck at this height.
    static constexpr float vanishingY = 160;
    static constexpr float smallest = 0.001F;
    static constexpr float highestBurstY = 200;
    static constexpr float burstRoom = 150;
    static constexpr float tailLength = 20;
    static constexpr float trailInterval = 0.2F;
    static constexpr Vec2 sparkSpeed{120, 60};
    static constexpr int sparkCount = 15;
    static constexpr float sparkSpread = 0.6F;

    /// Lower on a wide screen, which would cut the burst off.
    float burstY() const { return std::max(highestBurstY, game.SkyTop() + burstRoom); }

    void leaveTrail(float dt) {
        if (trailTime <= 0) {
            const Vec2 behind = point - Vec2::FromAngle(direction) * tailLength;
            Spark("firework-trail", {.position = behind, .speed = {0, 5}, .horizontalFactor = sparkSpread});
            trailTime = trailInterval;
        }
        trailTime -= dt;
    }

    void burst() {
        destroy = true;
        game.context.soundPlayer.PlayOnce("fireworks");
        game.FrightenAnimals();
        const Name& colour = random.Pick(colours);
        // Steps of 24 degrees go once round the circle, and the unequal speeds make the ring twice
        // as wide as it is high.
        for (int i = 1; i <= sparkCount; ++i) {
            Spark(colour, {.position = point,
                           .speed = Vec2::FromAngle(2 * pi * static_cast<float>(i) / sparkCount) * sparkSpeed,
                           .horizontalFactor = sparkSpread,
                           .rotation = 10,
                           .rotationSpeed = 10});
        }
    }

    // Counts down in flight only, so the first spark comes about a second after lift-off.
    float trailTime = 1;
    bool tapped = false;
};

template struct Kind<Fireworks>;

}  // namespace qalam
