#pragma once

#include "game/actions/FlyingActions.h"
#include "game/entities/Animal.h"

namespace qalam {

/// A creature that flaps from one target to the next, rests on perches and flees upwards.
class Bird : public Animal {
public:
    explicit Bird(const Birth& birth);

    void Frighten(Entity* source = nullptr) override;
    void Persist(Archive& archive) override;
    void Loaded() override;

    /// On arrival, it also frightens the animal that it was after.
    bool ReachedTarget();
    Vec2 GetNewTarget() { return mood == moods::perching ? GetPerch() : GetRandomTarget(); }
    virtual Vec2 GetRandomTarget();
    /// The perch in sight, or else the last one seen, or else the ground below.
    Vec2 GetPerch() const;
    /// Where it must be for its feet to touch the perch.
    Vec2 PerchLocation(const Perch& place) const;
    virtual bool InPerch() const;
    bool IsResting() const { return mood == moods::perched || mood == moods::sleeping; }

    /// `actions`, as a flyer's.
    FlyingActions& flight;
    std::optional<Vec2> flyTarget;
    /// The owner of the perch that it last saw or sits on.
    Ref<> lastPerch;
    /// The animal that it is after.
    Ref<Animal> lastfrightened;
    bool canPerch = true;
    /// Something solid has touched it since the last update.
    bool nudged = false;
    float perchTime = 0;
    float maxPerchTime = 2;
    float flyTime = 0;
    float maxFlyTime = 20;

protected:
    static constexpr float usualFlyPower = 30;

    /// A complete bird. A kind either calls it first or builds its flight from the flyer behaviours alone.
    void CreateInteractions() override;
    void Settle(Step step) override;

    /// Keeps an x well inside the open levels.
    float InsideOpenWorld(float x) const;
    /// A random target high up, and up to half a screen away.
    Vec2 RoamingTarget();
    bool LastPerchContains(Vec2 point) const;
};

}  // namespace qalam
