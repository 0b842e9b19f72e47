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
        const Hour hour = runningHour(step.hour);
        Dwindle(step.dt, dwindlingSlowness);
        if (wouldDiveIntoTheSand(step.dt, hour))
            direction -= std::copysign(levellingRate * step.dt, std::sin(2 * direction));
        Fly(step.dt);
        turnRate += wobble(hour) - direction * step.dt;
        destroy |= scale < speck;
    }

private:
    static constexpr float leftwards = -180;
    static constexpr float glidingSpeed = 200;
    static constexpr float throwingAngle = -0.5F;
    static constexpr float turnPerTap = 0.5F;
    static constexpr float dwindlingSlowness = 800;
    static constexpr float speck = 0.02F;
    /// Radians a second toward the nearer level heading: steady, so that even a nose straight down comes round.
    static constexpr float levellingRate = 8;
    /// How far ahead, in seconds, the plane looks for the sand while it heads down.
    static constexpr float lookAhead = 1.5F;

    /// A sway of the turn that follows the clock.
    static float wobble(Hour hour) { return std::cos(15 * hour) / 20; }

    /// The clock starts again at midnight but the plane's hour runs on, so that a plane in the air at midnight does
    /// not suddenly veer.
    Hour runningHour(Hour clock) {
        if (clock < lastClock) hoursOfDaysGone += hoursInDay;
        lastClock = clock;
        const Hour hour = clock + hoursOfDaysGone;
        hoursPerUpdate = hour - std::exchange(lastHour, hour);
        return hour;
    }

    /// A loop after a tap, or the lower throw of a wide screen, can take the plane down into the sand. It flies its
    /// own way ahead, as if these updates went on alike, and is levelled only while that way would end in the sand
    /// before the plane has dwindled away, so that a plane that pulls up by itself is never touched.
    bool wouldDiveIntoTheSand(float dt, Hour hour) const {
        if (dt <= 0) return false;
        Vec2 ahead = point;
        float heading = direction, turn = turnRate, shrink = ShrinkPerUpdate(), size = scale;
        // Only while it heads down and the sand lies within its reach in the time left.
        for (float left = lookAhead; left > 0 && std::sin(heading) > 0 && ahead.y > groundY - airSpeed * left;
             left -= dt) {
            heading += turn * dt;
            ahead += Vec2::FromAngle(heading) * airSpeed * dt;
            if (size < speck) return false;
            if (ahead.y > groundY) return true;
            turn += wobble(hour) - heading * dt;
            hour += hoursPerUpdate;
            shrink *= 1 - dt / dwindlingSlowness;
            size *= shrink;
        }
        return false;
    }

    Hour lastClock = 0;
    Hour hoursOfDaysGone = 0;
    Hour lastHour = 0;
    Hour hoursPerUpdate = 0;
};

template struct Kind<PaperPlane>;

}  // namespace qalam
