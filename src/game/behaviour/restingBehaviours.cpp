/*
 * Puts an animal to sleep for the night or for a nap, and wakes it. `Sleep` weighs the hour, the
 * ground, light and fear anew at each call, while `TakeNap` just runs `napTime` down, whatever the
 * hour. Both lie down through the same helper and share `isSleeping`.
 */
#include "game/behaviour/basicBehaviours.h"
#include "game/entities/Animal.h"

namespace qalam::behaviours {
namespace {

bool maySleep(const Animal& animal, Hour hour) {
    const Animal::Persistent& state = animal.persistent;
    return animal.SleepyTime(hour) && state.canSleep && animal.Ground() && !state.IsClimbing && !state.awakened &&
           animal.AI.scaredEye.Empty() && !animal.AI.seelight && !animal.isBusyWithGem;
}

void lieDown(Animal& animal) {
    animal.isSleeping = true;
    animal.mood = moods::sleeping;
    animal.sprite->SetSpeed(1);
    if (animal.Ground()) animal.actions->Brake();
}

}  // namespace

void SleepNapCheck(Animal& animal) {
    if (!animal.isSleeping) return;
    animal.persistent.IsClimbing = false;
    animal.persistent.Climbable.Reset();
    animal.persistent.climbY = animal.persistent.climbDist = 0;
    // A caged animal sleeps on even while `awakened` counts.
    if (!animal.persistent.awakened || animal.persistent.IsCaged) return;
    animal.isSleeping = false;
    animal.persistent.napTime = 0;
}

Flow Sleep(Animal& animal, Step step) {
    if (!maySleep(animal, step.hour)) {
        animal.isSleeping = false;
        animal.EndMood(moods::sleeping);
        return Flow::next;
    }
    // `maySleep` has just made sure that there is ground, so it can be dereferenced here.
    if (animal.Ground()->Is(classes::shore) || animal.Ground()->Is(classes::river)) return Flow::next;
    lieDown(animal);
    return Flow::hold;
}

Flow TakeNap(Animal& animal, Step step) {
    float& napTime = animal.persistent.napTime;
    if (napTime <= 0) return Flow::next;
    lieDown(animal);
    // Stops at 0, and the animal wakes in the same call: with 0.01 left and a step of 0.02, the
    // nap ends now.
    napTime = std::max(0.0F, napTime - step.dt);
    if (napTime > 0) return Flow::hold;
    animal.resetMoodAfterNap();
    animal.isSleeping = false;
    return Flow::next;
}

}  // namespace qalam::behaviours
