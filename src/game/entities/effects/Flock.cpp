/*
 * Lays out twenty birds in a V once, when it is displayed; after that the traveller's path carries
 * them while each bird flutters on its own.
 */
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Swarm.h"
#include "game/entities/effects/Traveller.h"

namespace qalam {

/// A V of birds that crosses the sky.
class Flock final : public Traveller {
public:
    using Traveller::Traveller;

    void Display(Group& parent, bool /*isNew*/) override {
        SetSprite(flock.Gather(parent));
        flock.AddAnimals("art/bird.json", {20, 20}, "flight", [this](Swarm::Member& bird) {
            const Vec2 place = placeInFormation(static_cast<float>(bird.number));
            bird.Shown().SetPosition(place + Vec2{flock.layout.Whole(-4, 4), flock.layout.Whole(-8, 8)});
            // Later birds are smaller, so they are made fainter too, down to 0.5 for the last.
            bird.Shown().alpha = bird.Shown().scale.x;
        });
    }

    void Update(Step step) override {
        Travel(step.dt);
        flock.Hover(lifeTime, step.dt);
    }

private:
    /// A V, whose lower wing is spread wider.
    static Vec2 placeInFormation(float number) {
        // Birds count from 1. Number 10 is the tip at (0, -140), number 1 sits at (-360, -243.5)
        // and number 20 at (-400, 70).
        constexpr float leader = 10;
        constexpr float gap = 40;
        constexpr float topY = -250;
        return {-gap * std::abs(number - leader), topY + number * (6 + number / 2)};
    }

    Swarm flock{*this};
};

template struct Kind<Flock>;

}  // namespace qalam
