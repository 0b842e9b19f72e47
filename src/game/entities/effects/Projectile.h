#pragma once

#include "game/Particles.h"
#include "game/entities/Effect.h"

namespace qalam {

/// An effect that flies nose first along a curve of its own, growing or dwindling as it goes.
/// A load starts its flight again.
class Projectile : public Effect {
public:
    /// `drawnHeading` is where the nose points in the drawing, in degrees clockwise from the right.
    Projectile(const Birth& birth, float drawnHeading) : Effect(birth), drawnHeading(drawnHeading) {}

    void Loaded() override { show(); }

protected:
    /// A nose that points up, in degrees.
    static constexpr float upright = -90;
    static constexpr Name launch = "launch";
    static constexpr Name flight = "flight";

    void StartAt(Vec2 start);
    /// Picks a gentle curve to one side or the other, of up to 0.15 radians a second.
    void Veer() { turnRate = random.Whole(-15, 15) / 100; }
    /// True in the one update in which the launch ends and the flight begins.
    bool LiftsOff();
    void Fly(float dt);
    /// Shrinks ever faster, as if flying into the distance; `slowness` is in seconds.
    void Dwindle(float dt, float slowness);
    /// The factor by which the latest update's dwindling shrank the scale; it shrinks in turn with every update.
    float ShrinkPerUpdate() const { return shrinkPerUpdate; }
    /// Leaves a firework's spark in the projectile's own layer.
    void Spark(const Name& animation, Particles::Motion motion);

    Vec2 point;
    /// Radians, and radians a second.
    float direction = -pi / 2;
    float turnRate = 0;
    float airSpeed = 20;
    float scale = 1;

private:
    void show();

    const float drawnHeading;
    float shrinkPerUpdate = 1;
};

}  // namespace qalam
