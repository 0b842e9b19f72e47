/*
 * Takes an animal from noticing a gem to delivering it. Run notes the gem and marks the animal
 * busy; covet holds it staring, then lets it walk until the paws can take the gem; carry steers it
 * home each update. Every ending goes through forgetGem, which restores mood and flags.
 */
#include "game/behaviour/CarryToHome.h"

#include "game/entities/Animal.h"

namespace qalam {
namespace {

constexpr float staringTime = 1;
constexpr float reach = 50;
constexpr float carryingSprint = 2;

}  // namespace

CarryToHome::CarryToHome(Animal& animal, float home, Vec2 jointPosition)
    : animal(animal),
      home(home),
      jointPosition(jointPosition),
      paws(animal, Grip::Hold::asKinematicSensor, "carried", classes::gem) {}

Flow CarryToHome::Run(Step step) {
    // Before the grip, the gem must stay noticed; once held, only its loss ends the errand.
    if (gem.Lost() || (gem && !paws && !animal.AI.gem)) forgetGem();
    if (!gem && animal.AI.gem) {
        gem = animal.AI.gem;
        animal.isBusyWithGem = true;
        timeToMove.Start(staringTime);
    }
    if (!gem) return Flow::next;
    if (!paws) return covet(step.dt);
    carry();
    return Flow::next;
}

Flow CarryToHome::covet(float dt) {
    animal.mood = moods::staring;
    timeToMove.Tick(dt);
    if (timeToMove) return Flow::hold;
    const bool inReach = animal.AI.gem.Is(*gem) && animal.DistanceInX(gem->X()) < reach;
    // Take refuses a gem that something else carries; the next update tries again.
    if (inReach && paws.Take(*gem)) carry();
    return Flow::next;
}

void CarryToHome::carry() {
    if (animal.DistanceInX(home) < reach) {
        // Must come before forgetGem, which clears the reference.
        gem->destroy = true;
        return forgetGem();
    }
    animal.mood = moods::carrying;
    if (animal.FacesAwayFrom(home)) animal.actions->ForceTurnAround();
    animal.actions->Sprint(carryingSprint);
    paws.HoldAt(animal.Position() + animal.Forward(jointPosition));
    gem->object->ToFront();
}

void CarryToHome::forgetGem() {
    paws.Release();
    gem.Reset();
    timeToMove.Stop();
    animal.isBusyWithGem = false;
    animal.mood = animal.normalMood;
}

void CarryToHome::Persist(Archive& archive) {
    archive("gem", gem, classes::gem);
    archive("timeToMove", timeToMove, staringTime);
    paws.Persist(archive);
}

void CarryToHome::Loaded() {
    paws.Loaded();
    // What the paws hold after loading decides which gem this is.
    if (paws) gem = *paws.Get();
    animal.isBusyWithGem = gem.IsSet();
}

}  // namespace qalam
