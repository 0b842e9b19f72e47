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
        if (isSkimmingTheSand()) direction -= std::sin(2 * direction) * levellingRate * step.dt;
        Fly(step.dt);
        turnRate += wobble(step.hour) - direction * step.dt;
        destroy |= scale < speck;
    }

private:
    static constexpr float leftwards = -180;
    static constexpr float glidingSpeed = 200;
    static constexpr float throwingAngle = -0.5F;
    static constexpr float turnPerTap = 0.5F;
    static constexpr float dwindlingSlowness = 800;
    static constexpr float speck = 0.02F;
    static constexpr float levellingRate = 8;

    /// A sway of the turn that follows the clock. The clock starts again at midnight but the sway runs on, so that a
    /// plane in the air at midnight does not suddenly veer.
    float wobble(Hour hour) {
        if (hour < lastHour) hoursOfDaysGone += hoursInDay;
        lastHour = hour;
        return std::cos(15 * (hour + hoursOfDaysGone)) / 20;
    }

    /// Where a loop, or a wide screen that throws it lower, would dive it into the sand.
    bool isSkimmingTheSand() const {
        constexpr float skimmingHeight = 36;
        return std::sin(direction) > 0 && point.y > groundY - skimmingHeight;
    }

    Hour lastHour = 0;
    Hour hoursOfDaysGone = 0;
};

template struct Kind<PaperPlane>;

}  // namespace qalam
