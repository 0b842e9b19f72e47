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
            const auto number = static_cast<float>(bird.number);
            const Vec2 place{-40 * std::abs(number - leader), -250 + number * (6 + number / 2)};
            bird.Shown().SetPosition(place + Vec2{flock.layout.Whole(-4, 4), flock.layout.Whole(-8, 8)});
            bird.Shown().alpha = bird.Shown().scale.x;
        });
    }

    void Update(Step step) override {
        Travel(step.dt);
        for (Swarm::Member& bird : flock.members) bird.Shown().Translate({0, flock.Flutter(bird, lifeTime, step.dt)});
    }

    void Persist(Archive& archive) override {
        Traveller::Persist(archive);
        flock.Persist(archive);
    }

private:
    static constexpr float leader = 10;

    Swarm flock{*this};
};

template struct Kind<Flock>;

}  // namespace qalam
