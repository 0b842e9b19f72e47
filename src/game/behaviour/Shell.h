#pragma once

#include "game/entities/Animal.h"

namespace qalam {

/// Keeps an animal hidden and still while it sees a predator, and for a moment afterwards.
class Shell final : public Behaviour {
public:
    Shell(Animal& animal, const Name& hiddenMood) : animal(animal), hiddenMood(hiddenMood) {}

    Flow Run(Step /*step*/) override {
        if (!animal.AI.scary && scaredBump == 0) {
            animal.EndMood(hiddenMood);
            return Flow::next;
        }
        scaredBump = animal.AI.scary ? updatesOfCaution : scaredBump - 1;
        animal.mood = hiddenMood;
        return Flow::hold;
    }
    void Persist(Archive& archive) override { archive("scaredBump", scaredBump, 0, updatesOfCaution); }

private:
    static constexpr int updatesOfCaution = 60;

    Animal& animal;
    Name hiddenMood;
    int scaredBump = 0;
};

}  // namespace qalam
