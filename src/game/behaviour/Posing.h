#pragma once

#include "game/Countdown.h"
#include "game/Ref.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// Rears up to show off: once for each onlooker in a row, and whenever it is asked to.
class Posing final : public Behaviour {
public:
    explicit Posing(Animal& animal) : animal(animal) {}

    /// Asks for a pose in the next update; without an onlooker, as after a tap.
    void Request(Entity* onlooker = nullptr);
    /// Makes it pose for an animal that comes towards it.
    void AddAudienceReaction(Priority priority);

    Flow Run(Step step) override;
    void Persist(Archive& archive) override;

private:
    void putOffUntilLanded();

    Animal& animal;
    std::optional<Ref<>> request;
    std::optional<Ref<>> putOff;
    Ref<> lastAnimal;
    Countdown standBump;
};

}  // namespace qalam
