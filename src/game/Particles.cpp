/*
 * Both ways of adding a particle end in `add`, which places the sprite and stores it with its
 * motion. `Update` then moves the stored particles and drops those that `advance` reports as
 * finished. A particle with a lifespan ends by the clock, one without ends when its animation
 * stops.
 */
#include "game/Particles.h"

#include <fmt/core.h>

#include "libs/sprite/Sprites.h"

namespace qalam {

void Particles::AddStaticParticle(std::string_view image, Group& group, const Motion& motion, float lifespan,
                                  bool fade) {
    Particle& particle = add(sprites.LoadSprite(group, image, motion.size), motion);
    particle.lifespan = lifespan;
    // Keeps the full lifespan, since `lifespan` itself counts down: with 2 seconds given and 1.5
    // left, alpha is 0.75.
    if (fade) particle.fadeOutTime = lifespan;
}

void Particles::AddParticle(std::string_view name, Group& group, const Name& animation, const Motion& motion) {
    add(sprites.LoadSprite(group, fmt::format("art/{}.json", name), motion.size, animation), motion);
}

Particles::Particle& Particles::add(std::unique_ptr<Sprite> sprite, const Motion& motion) {
    // A looping animation would never stop, and a particle without a lifespan would never go.
    sprite->SetLoop(false);
    sprite->MoveTo(motion.position);
    if (DisplayObject* shown = sprite->GetDisplayObject()) shown->SetRotation(motion.rotation);
    // The reference holds only until the next particle is added, because the vector may move its
    // contents.
    return particles.emplace_back(Particle{std::move(sprite), motion});
}

void Particles::Update(float dt) {
    for (Particle& particle : particles) {
        if (advance(particle, dt)) continue;
        particle.sprite->removeSelf();
        // An empty sprite marks the particle for the sweep below, as erasing inside the loop would
        // upset the iteration.
        particle.sprite.reset();
    }
    std::erase_if(particles, [](const Particle& particle) { return !particle.sprite; });
}

/// Returns whether the particle lives on.
bool Particles::advance(Particle& particle, float dt) {
    DisplayObject* shown = particle.sprite->GetDisplayObject();
    if (!shown) return false;
    Motion& motion = particle.motion;
    // Not scaled by `dt`, so the pull depends on the update rate: gravity 5 adds 300 to the speed
    // over 60 updates.
    motion.speed.y += motion.gravity;
    shown->SetRotation(shown->Rotation() + motion.rotationSpeed * dt);
    shown->Translate(motion.speed * Vec2{motion.horizontalFactor, 1} * dt);
    particle.sprite->Update(dt);
    if (!particle.lifespan) return particle.sprite->Animating();
    // Tested before subtracting, so a particle whose time runs out in this update stays until the
    // next one.
    if (*particle.lifespan <= 0) return false;
    *particle.lifespan -= dt;
    if (particle.fadeOutTime) shown->alpha = std::max(0.0F, *particle.lifespan / *particle.fadeOutTime);
    return true;
}

}  // namespace qalam
