/*
 * Moves an animal along the ground, over obstacles and up ladders. Walking, turning and jumping go
 * through `actions`, prompted by the facts of the moment. A climb works differently: `getOnLadder`
 * measures it once, and `ClimbLadder` then freezes the animal and sets its position at each update
 * until the measured distance is used up.
 */
#include "game/behaviour/basicBehaviours.h"
#include "game/entities/Animal.h"

namespace qalam::behaviours {
namespace {

void turnWhenStuck(Animal& animal, float dt) {
    constexpr float stuckTime = 1;
    // One update at `minSpeed` or above clears the count, so only a full, unbroken second of
    // slowness turns the animal.
    animal.speedCounter = animal.averageDelta.x < animal.minSpeed ? animal.speedCounter + dt : 0;
    if (animal.speedCounter < stuckTime) return;
    animal.actions->TurnAround();
    animal.speedCounter = 0;
}

void getOnLadder(Animal& animal, Entity& ladder) {
    constexpr float clearance = 5;
    // The height at which the animal stands clear of the ladder's top. For a ladder at Y 300 and
    // 200 high, and an animal 40 high at Y 380, this is 300 - 100 - 25 = 175, so `climbDist` is
    // 205 and `climbY` is 80.
    const float standingOnTop = ladder.Y() - ladder.data.height / 2 - (animal.data.height / 2 + clearance);
    animal.persistent.IsClimbing = true;
    animal.persistent.Climbable = ladder;
    animal.persistent.climbDist = std::abs(standingOnTop - animal.Y());
    animal.persistent.climbY = animal.Y() - ladder.Y();
}

void getOffLadder(Animal& animal) {
    animal.persistent.IsClimbing = false;
    animal.persistent.Climbable.Reset();
    animal.persistent.climbY = animal.persistent.climbDist = 0;
    animal.mood = animal.normalMood;
    animal.sprite->SetSpeed(animal.defaultAnimationSpeed);
}

}  // namespace

void Walk(Animal& animal, Step step) {
    if (animal.AI.stop || animal.isSleeping) return;
    if (animal.Ground()) turnWhenStuck(animal, step.dt);
    if (animal.persistent.canWalk) animal.actions->Walk(step.dt);
}

void TurnOnEdgeAhead(Animal& animal) {
    if (animal.AI.seeEdge) animal.actions->TurnAround();
}

void TurnOnWallAhead(Animal& animal) {
    // A low wall that only the front eye meets does not turn the animal.
    if (animal.AI.wallInFront && animal.AI.wallAbove) animal.actions->TurnAround();
}

Flow JumpOnWalls(Animal& animal) {
    if (!animal.AI.jumpableInFront) return Flow::next;
    animal.actions->Jump({1.2F, 2.5F});
    return Flow::hold;
}

// Every step of a walk is a tiny hop, so a jump that falls due between two steps waits for the next.
void JumpWhenDue(Animal& animal, Countdown& timer, float dt, Vec2 jump) {
    if (!timer.Tick(dt)) return;
    if (!animal.Ground()) return timer.Start(0);
    animal.actions->Jump(jump);
}

Flow ClimbLadder(Animal& animal) {
    Animal::Persistent& state = animal.persistent;
    if (animal.AI.Climbable && animal.CanClimb()) getOnLadder(animal, *animal.AI.Climbable);
    // A ladder that is gone must be let go before its position is read below.
    if (state.Climbable.Lost()) getOffLadder(animal);
    if (!state.Climbable) return Flow::next;

    // Units an update: heavy animals climb more slowly.
    const float heaviness = std::max(animal.mass, 1.2F);
    // The floor of 1.2 caps the speed at 8 / 1.44, about 5.6, for all light animals; a mass of 2
    // gives 2.
    const float rise = 8 / (heaviness * heaviness);
    animal.mood = moods::climbing;
    animal.sprite->SetSpeed(rise / 2);
    animal.actions->Freeze();
    state.climbY -= rise;
    // `climbY` is relative to the ladder, so the climber moves along when the ladder does.
    animal.object->SetPosition(state.Climbable->Position() + Vec2{0, state.climbY});
    if ((state.climbDist -= rise) <= 0) getOffLadder(animal);
    return Flow::hold;
}

void decreaseSpeed(Animal& animal) {
    if (Sign(animal.speed.x) != animal.lookDirection) animal.actions->MultiplySpeed({0.95F, 1});
}

}  // namespace qalam::behaviours
