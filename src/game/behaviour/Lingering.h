#pragma once

#include "game/entities/Animal.h"

namespace qalam {

/// Stands for a while at something nice, and then walks on and ignores such things for five seconds.
class Lingering : public Behaviour {
public:
    Flow Run(Step step) override;

protected:
    struct Habit {
        Ref<> Facts::*attraction;
        float seconds;
        /// It is ready for its first stop at once.
        bool eager;
    };

    Lingering(Animal& animal, const Habit& habit) : animal(animal), habit(habit), time(habit.eager ? -pause : 0) {}
    ~Lingering() = default;

private:
    static constexpr float pause = 5;

    Animal& animal;
    Habit habit;
    /// Seconds left to stand; it goes on below 0.
    float time;
};

/// Stands a moment at whatever smells good.
struct StopToSmell final : Lingering {
    explicit StopToSmell(Animal& owner) : Lingering(owner, {&Facts::Smelling, 2, false}) {}
};

/// Stops to celebrate at a cake.
struct StopToMakeParty final : Lingering {
    explicit StopToMakeParty(Animal& owner) : Lingering(owner, {&Facts::SeeCake, 5, true}) {}
};

}  // namespace qalam
