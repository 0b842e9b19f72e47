#pragma once

#include "game/behaviour/Grip.h"
#include "game/entities/Animal.h"

namespace qalam {

/// Takes in an animal that passes through its middle, keeps it for a while, and then pauses before the next.
class Enclosure : public Entity {
public:
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Destroy(bool instant) override;

protected:
    /// The animal inside is saved under `captiveKey`.
    Enclosure(const Birth& birth, std::string_view captiveKey);

    void CreateInteractions() override;

    virtual bool Admits(const Animal& /*animal*/) const { return true; }
    virtual void TakeIn(Animal& animal) = 0;
    /// Every update while the animal is inside, until this calls `Release`.
    virtual void Keep(Animal& animal, float dt) = 0;
    virtual void LetOut(Animal& animal) = 0;

    Animal* Captive() const { return grip ? Animal::From(*grip.Get()) : nullptr; }
    void HoldAt(Vec2 position);
    /// Does nothing while it is empty.
    void Release();

private:
    void capture(const Sighting& seen);
    void run(Step step);

    Grip grip;
    /// Runs while it takes nobody in.
    Countdown AvailabilityTime;
};

}  // namespace qalam
