#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Swoops across the screen and into the distance; taps send it into loops.
class PaperPlane final : public Projectile {
public:
    explicit PaperPlane(const Birth& birth) : Projectile(birth, leftwards) {}

    void Initialize() override {
        airSpeed = glidingSpeed;
        direction = throwingAngle;
        Veer();
    }

    void MoveTo(Vec2 position) override { StartAt(position + Vec2{-contentWidth, game.SkyTop()} / 2); }
    void Clicked() override { turnRate += turnPerTap; }

    void Update(Step step) override {
        sprite->Update(step.dt);
        Dwindle(step.dt, dwindlingSlowness);
        if (isLeavingTheSky()) direction -= std::sin(2 * direction) * levellingRate * step.dt;
        Fly(step.dt);
        const float wobble = std::cos(15 * step.hour) / 20;
        turnRate += wobble - direction * step.dt;
        destroy |= scale < speck;
    }

private:
    static constexpr float leftwards = -180;
    static constexpr float glidingSpeed = 200;
    static constexpr float throwingAngle = -0.5F;
    static constexpr float turnPerTap = 0.5F;
    static constexpr float dwindlingSlowness = 800;
    static constexpr float speck = 0.02F;
    static constexpr float levellingRate = 4;

    /// At some hours its wobble alone would dive it behind the ground, or climb it off the screen.
    bool isLeavingTheSky() const {
        constexpr float margin = 160;
        return std::sin(direction) > 0 ? point.y > groundY - margin : point.y < game.SkyTop() + margin;
    }
};

template struct Kind<PaperPlane>;

}  // namespace qalam
