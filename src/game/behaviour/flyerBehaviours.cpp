/*
 * Runs a flyer's day as a cycle of moods: `flying` from target to target until `flyTime` passes
 * its limit, `perching` on the way to a perch, `perched` until `perchTime` passes its own, then
 * `flying` again. At sleepy hours `sleeping` takes the place of the rest. The steps work together
 * only through the bird's fields, mainly `mood`, `flyTarget` and `lastPerch`: `FindTarget`,
 * `Perch` and `EatFood` settle the target, and `Fly` steers towards it.
 */
#include "game/behaviour/flyerBehaviours.h"

#include "game/behaviour/basicBehaviours.h"
#include "game/entities/Bird.h"

namespace qalam::flyer {
namespace {

// The perch already held in `lastPerch` is passed over, so the fact stands for a different one.
void notePerch(Bird& bird, const Sighting& seen) {
    if (bird.persistent.isFlyer && bird.canPerch && seen.other.perch && !bird.lastPerch.Is(seen.other))
        bird.AI.perch = seen.other;
}

void noteNudge(Bird& bird, const Sighting& /*seen*/) {
    bird.nudged = true;
}

bool isInTheAir(const Bird& bird) {
    return bird.mood == moods::flying || bird.mood == moods::perching;
}

// Without gravity a bird can come to rest a hair above the ground, and out of contact with it.
bool isAtGroundLevel(const Bird& bird) {
    constexpr float hair = 2;
    // Compares the bird's lowest point with the ground. With a radius of 20, a centre 21 above the
    // ground leaves a gap of 1, which still counts.
    return std::abs(bird.Y() + bird.Radius() - groundY) < hair;
}

void rest(Bird& bird, const Name& mood) {
    bird.mood = mood;
    bird.targetRotation = 0;
    bird.actions->Float();
    bird.actions->Freeze();
}

void headForPerch(Bird& bird) {
    bird.flyTarget = bird.GetPerch();
    bird.mood = moods::perching;
}

void takeOff(Bird& bird) {
    bird.flyTarget = bird.GetNewTarget();
    bird.mood = moods::flying;
    bird.flyTime = 0;
    // Once forgotten, the perch just left can be noted by `notePerch` again.
    bird.lastPerch.Reset();
}

}  // namespace

const Reaction<Bird> SeePerch{classes::perch, notePerch};
const Reaction<Bird> BlockMovedWhileSleeping{classes::solid, noteNudge};

void EatFood(Bird& bird) {
    if (!bird.persistent.isFlyer) return;
    if (bird.AI.food) {
        bird.lastFood = bird.AI.food;
        bird.flyTarget = bird.AI.food->Position();
    }
    // The old target was the food itself, so a bird that has swallowed it needs somewhere else to
    // go.
    if (behaviours::SwallowLastFood(bird)) bird.flyTarget = bird.GetNewTarget();
}

void Startle(Bird& bird) {
    if (bird.persistent.isFlyer && !bird.AI.scaredEye.Empty()) bird.Frighten(bird.AI.scary.Get());
}

void FallAfterSleep(Bird& bird) {
    // The nudge is taken before the checks, so one that reaches a bird while it is awake is
    // dropped and cannot wake it in a later sleep.
    const bool nudged = std::exchange(bird.nudged, false);
    if (!bird.persistent.isFlyer || bird.lastMood != moods::sleeping || bird.mood != moods::sleeping) return;
    // Without a nudge, a bird sleeps on as long as it is in its perch or at ground level. A nudge
    // skips that test, since the support may have moved.
    if (!nudged && (bird.InPerch() || isAtGroundLevel(bird))) return;
    bird.mood = moods::flying;
    bird.flyTarget = bird.GetRandomTarget();
}

Flow Sleep(Bird& bird, Step step) {
    if (!bird.persistent.isFlyer || bird.mood != moods::sleeping || !bird.SleepyTime(step.hour)) return Flow::next;
    rest(bird, moods::sleeping);
    return Flow::hold;
}

void HandleFlying(Bird& bird, Step step) {
    constexpr float fallingSpeed = 50;
    bird.flight.flipTime -= step.dt;
    if (!bird.persistent.isFlyer) return;
    // A perched bird that drops faster than 50 is taken to have lost its support, and flies again.
    if (bird.mood == moods::perched && bird.speed.y > fallingSpeed) bird.mood = moods::flying;
    if (bird.mood == moods::flying) bird.targetRotation = 0;
}

void NeedToPerch(Bird& bird, Step step) {
    if (!bird.persistent.isFlyer) return;
    const bool sleepy = bird.SleepyTime(step.hour);
    if (bird.mood == moods::sleeping && !sleepy) {
        bird.mood = moods::perched;
        bird.flyTarget = bird.GetNewTarget();
    }
    // A bird already on its way is left alone, so the sleepy thought is pushed once for each
    // approach and not at every update. The test of `lastMood` also spares a bird that
    // `FallAfterSleep` has just sent flying.
    if (!sleepy || bird.lastMood == moods::sleeping || bird.mood == moods::perching) return;
    if (bird.mood == moods::perched) return rest(bird, moods::sleeping);
    headForPerch(bird);
    bird.thoughts.PushMessage(Thought::sleepy);
}

void FindTarget(Bird& bird) {
    if (!bird.persistent.isFlyer) return;
    if (bird.mood == moods::flying && !bird.flyTarget) bird.flyTarget = bird.GetNewTarget();
    if (bird.mood == moods::perching && (bird.AI.perch || !bird.flyTarget)) bird.flyTarget = bird.GetPerch();
}

void Perch(Bird& bird, Step step) {
    if (!bird.persistent.isFlyer) return;
    // Arrival has to be tested first. `flyTime` may still be over its limit while the bird is
    // perching, and the next branch would then send it off to a perch again instead of letting it
    // rest.
    if (bird.mood == moods::perching && bird.InPerch()) {
        rest(bird, moods::perched);
    } else if (isInTheAir(bird) && bird.flyTime > bird.maxFlyTime) {
        headForPerch(bird);
    } else if (bird.mood == moods::perched && bird.perchTime > bird.maxPerchTime) {
        takeOff(bird);
    }
    // A resting bird keeps the perch that it sits on, whatever others it can see from there.
    if (bird.AI.perch && !bird.IsResting()) bird.lastPerch = bird.AI.perch;
    if (bird.lastPerch.Lost()) {
        bird.lastPerch.Reset();
        if (bird.mood == moods::perching) headForPerch(bird);
    }
    if (!isInTheAir(bird) && !bird.IsResting()) return;
    // Each timer counts only in its own state and goes back to 0 outside it, so a bird that has
    // just settled starts its rest afresh, whatever it had flown before.
    bird.perchTime = bird.mood == moods::perched ? bird.perchTime + step.dt : 0;
    bird.flyTime = isInTheAir(bird) ? bird.flyTime + step.dt : 0;
}

Flow Fly(Bird& bird, Step step) {
    if (!bird.persistent.isFlyer || !isInTheAir(bird) || !bird.flyTarget) return Flow::next;
    // With its target straight below, it looks the way that it drifts.
    bird.flight.TurnTowards(bird.flyTarget->x == bird.X() ? bird.X() + bird.speed.x : bird.flyTarget->x);
    bird.flight.Fly(step.dt, *bird.flyTarget - bird.Position());
    // Only a flying bird picks a new target here. A perching one keeps its target until `Perch`
    // finds that it has arrived.
    if (bird.mood == moods::flying && bird.ReachedTarget()) bird.flyTarget = bird.GetNewTarget();
    return Flow::hold;
}

void Walk(Bird& bird, Step step) {
    if (bird.persistent.isFlyer && bird.mood == moods::landed) bird.actions->Walk(step.dt);
}

}  // namespace qalam::flyer
