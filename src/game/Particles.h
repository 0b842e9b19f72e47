#pragma once

#include "libs/sprite/Sprite.h"

namespace qalam {

class Sprites;

/// Moves sparks and drops: short-lived sprites that need no physics.
class Particles {
public:
    struct Motion {
        Vec2 position;
        Vec2 size;
        /// Units a second.
        Vec2 speed;
        float horizontalFactor = 1;
        /// Added to the vertical speed in every update.
        float gravity = 0;
        float rotation = 0;
        /// Degrees a second.
        float rotationSpeed = 0;
    };

    explicit Particles(Sprites& sprites) : sprites(sprites) {}

    /// A picture that lasts for `lifespan` seconds.
    void AddStaticParticle(std::string_view image, Group& group, const Motion& motion, float lifespan = 1,
                           bool fade = false);
    /// The skeleton "art/NAME.json", which lasts as long as its animation.
    void AddParticle(std::string_view name, Group& group, const Name& animation, const Motion& motion);
    void Update(float dt);
    std::size_t Count() const { return particles.size(); }

private:
    struct Particle {
        std::unique_ptr<Sprite> sprite;
        Motion motion;
        std::optional<float> lifespan;
        std::optional<float> fadeOutTime;
    };

    Particle& add(std::unique_ptr<Sprite> sprite, const Motion& motion);
    static bool advance(Particle& particle, float dt);

    Sprites& sprites;
    std::vector<Particle> particles;
};

}  // namespace qalam
