#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Burns its fuse, climbs on a trail of sparks, and bursts high up or when it is tapped.
class Fireworks final : public Projectile {
public:
    explicit Fireworks(const Birth& birth) : Projectile(birth, -90) {}

    void Initialize() override { Veer(); }
    void MoveTo(Vec2 position) override { StartAt({position.x, 660}); }
    void Clicked() override { tapped = true; }

    void Update(Step step) override {
        sprite->Update(step.dt);
        LiftsOff();
        if (sprite->AnimationName() != flight) return;
        scale = std::clamp((point.y - 160) / 500, smallest, 1.0F);
        Fly(step.dt);
        airSpeed *= 1 + step.dt;
        leaveTrail(step.dt);
        if (tapped || point.y < burstY()) burst();
    }

    void Persist(Archive& archive) override {
        Projectile::Persist(archive);
        archive("trailTime", trailTime, -1, 1);
        archive("tapped", tapped);
    }

private:
    static constexpr std::array<Name, 3> colours{"firework-blue", "firework-green", "firework-pink"};
    static constexpr int sparkCount = 15;
    static constexpr float sparkSpread = 0.6F;

    /// Lower on a wide screen, which would cut the burst off.
    float burstY() const { return std::max(200.0F, game.SkyTop() + 150); }

    void leaveTrail(float dt) {
        if (trailTime <= 0) {
            const Vec2 behind = point - Vec2::FromAngle(direction) * 20;
            Spark("firework-trail", {.position = behind, .speed = {0, 5}, .horizontalFactor = sparkSpread});
            trailTime = 0.2F;
        }
        trailTime -= dt;
    }

    void burst() {
        destroy = true;
        game.context.soundPlayer.PlayOnce("fireworks");
        game.FrightenAnimals();
        const Name& colour = random.Pick(colours);
        for (int i = 1; i <= sparkCount; ++i) {
            Spark(colour, {.position = point,
                           .speed = Vec2::FromAngle(2 * pi * static_cast<float>(i) / sparkCount) * Vec2{120, 60},
                           .horizontalFactor = sparkSpread,
                           .rotation = 10,
                           .rotationSpeed = 10});
        }
    }

    float trailTime = 1;
    bool tapped = false;
};

template struct Kind<Fireworks>;

}  // namespace qalam
