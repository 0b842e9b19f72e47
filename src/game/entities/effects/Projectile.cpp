/*
 * Keeps position, heading and scale as plain numbers and copies them to the display object after
 * each move.
 */
#include "game/entities/effects/Projectile.h"

#include "game/entities/effects/EffectKind.h"

namespace qalam {
namespace {

constexpr Rect airspace = Rect{0, 0, worldWidth, worldHeight}.Grown(levelWidth);
constexpr Vec2 sparkSize{50, 50};

}  // namespace

void Projectile::StartAt(Vec2 start) {
    point = start;
    show();
}

bool Projectile::LiftsOff() {
    // Starting the flight changes the animation's name, so this test fails from then on.
    if (!HasPlayed(*sprite, launch)) return false;
    sprite->PlayAnimation(flight);
    return true;
}

void Projectile::Fly(float dt) {
    direction += turnRate * dt;
    point += Vec2::FromAngle(direction) * airSpeed * dt;
    destroy |= !airspace.Contains(point);
    show();
}

void Projectile::Dwindle(float dt, float slowness) {
    // The factor itself shrinks, so the scale falls faster with each update.
    shrinkPerUpdate *= 1 - dt / slowness;
    scale *= shrinkPerUpdate;
}

void Projectile::Spark(const Name& animation, Particles::Motion motion) {
    motion.size = sparkSize;
    motion.gravity = 1;
    game.GetParticles().AddParticle("fireworks-particles", *object->Parent(), animation, motion);
}

void Projectile::show() {
    object->SetPosition(point);
    // An upright drawing heading up gives -90 - -90, so it is shown unturned.
    object->SetRotation(Degrees(direction) - drawnHeading);
    object->scale = {scale, scale};
}

}  // namespace qalam
