#pragma once

#include "engine/core/Vec2.h"
#include "game/Countdown.h"

namespace qalam {

class Animal;
class Entity;

/// The one place where an animal's decisions touch its body. Behaviours decide; this pushes.
class Actions {
public:
    explicit Actions(Animal& animal) : animal(animal) {}
    virtual ~Actions() = default;

    /// A small hop forward, when one is due and the animal is on the ground and below its top speed.
    void Walk(float dt);
    /// Only from the ground. The factors scale the push forward and the push up.
    void Jump(Vec2 factors);
    void JumpNoGround(Vec2 factors);
    void Unstuck();
    void Throw(Entity& target, Vec2 impulse);

    void Float();
    void Fall();
    void Freeze();
    void MultiplySpeed(Vec2 factors);
    /// Comes to a halt over a few updates.
    void Brake() { MultiplySpeed({0.8F, 1}); }

    /// Far from home, an animal only ever turns back towards it.
    virtual void TurnAround();
    void ForceTurnAround();
    /// Turns away from something ahead that frightens it, and keeps that way for a short while. It does not take back
    /// a turn that it has only just made.
    void TurnAroundInFright();
    void TurnTowards(float x);
    void TurnAwayFrom(float x);

    /// Both set the factor on the walking speed, which drifts back to 1 while the animal walks.
    void Sprint(float factor);
    void SlowDown(float factor);

    float maxSpeed = 70;
    float defaultMaxSpeed = 70;
    /// False for a creature that something else moves: orders to walk, turn, sprint, brake and jump then do nothing.
    bool enabled = true;

    /// True for a short while after a turn in fright, in which a chase does not turn it back.
    bool KeepsFrightTurn() const { return static_cast<bool>(frightTurn); }
    /// Once a frame, after the animal's behaviours.
    void Update(float dt) {
        frightTurn.Tick(dt);
        lastTurn.Tick(dt);
    }

protected:
    Animal& animal;

private:
    void easeSprint(float dt);

    float timeSinceLastWalk = 0;
    /// Runs for a short while after a turn in fright. Turning away from a stink ahead and back to the prey behind
    /// would otherwise flip a hunter every frame.
    Countdown frightTurn;
    /// Runs for a short while after any turn.
    Countdown lastTurn;
};

}  // namespace qalam
