#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Projectile.h"

namespace qalam {

/// Swoops across the screen and into the distance; taps send it into loops.
class PaperPlane final : public Projectile {
public:
    explicit PaperPlane(const Birth& birth) : Projectile(birth, -180) {}

    void Initialize() override {
        airSpeed = 200;
        direction = -0.5F;
        Veer();
    }

    void MoveTo(Vec2 position) override { StartAt(position + Vec2{-contentWidth, game.SkyTop()} / 2); }
    void Clicked() override { turnRate += 0.5F; }

    void Update(Step step) override {
        sprite->Update(step.dt);
        Dwindle(step.dt, 800);
        if (isLeavingTheSky()) direction -= std::sin(2 * direction) * levellingRate * step.dt;
        Fly(step.dt);
        const float wobble = std::cos(15 * step.hour) / 20;
        turnRate += wobble - direction * step.dt;
        destroy |= scale < speck;
    }

private:
    static constexpr float speck = 0.02F;
    static constexpr float levellingRate = 4;

    /// Left to itself, it would often dive behind the ground or climb off the screen.
    bool isLeavingTheSky() const {
        constexpr float margin = 160;
        return std::sin(direction) > 0 ? point.y > groundY - margin : point.y < game.SkyTop() + margin;
    }
};

template struct Kind<PaperPlane>;

}  // namespace qalam
