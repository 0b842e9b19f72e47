#pragma once

#include "game/Countdown.h"
#include "game/Names.h"
#include "game/behaviour/Grip.h"

namespace qalam {

class Animal;

/// Stares at a gem, walks up to it in a trance and runs home with it, where the gem vanishes.
class CarryToHome final : public Behaviour {
public:
    /// `jointPosition` leads from the animal's centre to its paws while it looks right.
    CarryToHome(Animal& animal, float home, Vec2 jointPosition);

    Flow Run(Step step) override;
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Destroy() override { paws.Release(); }

private:
    Flow covet(float dt);
    void carry();
    void forgetGem();

    Animal& animal;
    float home;
    Vec2 jointPosition;
    /// From first sight until it is delivered or given up.
    Ref<> gem;
    Grip paws;
    Countdown timeToMove;
};

}  // namespace qalam
