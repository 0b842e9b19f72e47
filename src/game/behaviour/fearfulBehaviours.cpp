/*
 * Decides when an animal takes fright and how it gets away. `Startle` starts a fright through
 * `Frighten`, which lasts in `persistent`; some steps act on that, others directly on what the
 * animal sees now. Those that return a `Flow` answer `hold` when they have dealt with the danger
 * themselves.
 */
#include "game/behaviour/basicBehaviours.h"
#include "game/entities/Animal.h"

namespace qalam::behaviours {

void Startle(Animal& animal) {
    if (!animal.AI.scaredEye.Empty()) animal.Frighten(animal.AI.scary.Get());
    // A touch frightens only a sleeper, and names no source to flee from.
    if (animal.AI.touched && animal.isSleeping) animal.Frighten();
}

Flow EscapeScary(Animal& animal) {
    const Facts& facts = animal.AI;
    if (animal.isBusyWithGem) return Flow::next;
    if (facts.scaredEye == eyes::back) animal.actions->Sprint(4);
    if (facts.scaredEye != eyes::front) return Flow::next;
    // Turning round is no way out when the back is blocked or a second predator stands there, so
    // the animal sprints on past the one in front.
    if (facts.backToTheWall || facts.backToScary) {
        animal.actions->Sprint(3);
    } else {
        animal.actions->ForceTurnAround();
    }
    return Flow::hold;
}

Flow HopFromScary(Animal& animal, Vec2 jump) {
    if (animal.AI.scaredEye == eyes::back) animal.actions->Jump(jump);
    if (animal.AI.scaredEye != eyes::front) return Flow::next;
    if (animal.AI.backToTheWall) {
        animal.actions->Jump(jump);
    } else {
        animal.actions->TurnAround();
    }
    return Flow::hold;
}

Flow EscapeFromSmelly(Animal& animal, Step step) {
    if (!animal.AI.smell) return Flow::next;
    animal.actions->TurnAroundInFright();
    animal.actions->Walk(step.dt);
    return Flow::hold;
}

void fleeTerrifying(Animal& animal) {
    if (!animal.AI.Terrifying) return;
    // An animal that already faces away must not turn, or it would sprint towards the danger.
    if (animal.Faces(animal.AI.Terrifying->X())) animal.actions->TurnAroundInFright();
    animal.actions->Sprint(2);
}

Flow CowerWhileFrightened(Animal& animal) {
    animal.mood = animal.persistent.IsFrightened ? moods::scared : moods::normal;
    return animal.persistent.IsFrightened ? Flow::hold : Flow::next;
}

// Braking in the air would drop it back on the cannon that has just shot it, again and again.
Flow StopAndCower(Animal& animal) {
    if (animal.persistent.IsFrightened && animal.Ground()) animal.actions->Brake();
    return CowerWhileFrightened(animal);
}

Flow FleeFrightener(Animal& animal) {
    // Taking the frightener out makes the turn and the sprint happen once for each fright. Later
    // updates find none and go on to `StopAndCower`, until `Frighten` names a new one.
    const Ref<> frightener = std::exchange(animal.persistent.frightener, {});
    if (!frightener) return StopAndCower(animal);
    animal.actions->TurnAwayFrom(frightener->X());
    animal.actions->Sprint(3);
    return CowerWhileFrightened(animal);
}

Flow ShakeOffBugs(Animal& animal) {
    const Ref<>& frightener = animal.persistent.frightener;
    if (!animal.persistent.IsFrightened || (frightener && frightener->Is(classes::bug)))
        return CowerWhileFrightened(animal);
    animal.actions->Sprint(4);
    return Flow::next;
}

}  // namespace qalam::behaviours
