#include "game/Game.h"
#include "game/entities/Animal.h"
#include "game/entities/Kind.h"

namespace qalam {

/// Sends every animal to sleep for a moment, each in its own time.
class Nap final : public Entity {
public:
    using Entity::Entity;

    void Update(Step /*step*/) override {
        destroy = true;
        game.EffectAnimals([this](Animal& animal) {
            const float length = random.Whole(1000, 3000) / 1000;
            const float delay = random.Whole(0, 1000) / 1000;
            animal.Nap(length, delay);
        });
    }
};

template struct Kind<Nap>;

}  // namespace qalam
