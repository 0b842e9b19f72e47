/*
 * Counts a pause down to zero and passes the wish to hop to a later step through the animal's
 * mood.
 */
#include "game/behaviour/HopTimer.h"

#include "game/entities/Animal.h"

namespace qalam {

HopTimer::HopTimer(Animal& hopper) : animal(hopper) {
    animal.persistent.canWalk = false;
}

Flow HopTimer::Run(Step step) {
    constexpr int fewestTenths = 10;
    constexpr int mostTenths = 40;
    if (IsDue()) {
        WantHop(animal.random.Whole(fewestTenths, mostTenths) / 10);
    } else {
        Wait(step.dt);
    }
    return Flow::next;
}

bool HopTimer::IsDue() const {
    // A pause that runs out in mid-air is not due until `Wait` has found the ground and set the
    // mood back to normal.
    return timeSinceLastJump <= 0 && animal.mood != moods::jumping;
}

void HopTimer::CountDown(float dt) {
    // With 0.01 left and a step of 0.016 this gives 0, which keeps the value within the range that
    // `Persist` passes.
    timeSinceLastJump = std::max(0.0F, timeSinceLastJump - dt);
}

void HopTimer::Wait(float dt) {
    CountDown(dt);
    animal.mood = animal.Ground() ? moods::normal : moods::jumping;
}

void HopTimer::WantHop(float pause) {
    // `Hop` has to run before the next `Wait`, which overwrites this mood.
    animal.mood = moods::wantsToJump;
    timeSinceLastJump = pause;
}

Flow HopTimer::Hop(Vec2 jump) {
    constexpr float blendTime = 0.2F;
    if (animal.mood != moods::wantsToJump) return Flow::next;
    animal.actions->Jump(jump);
    animal.sprite->BlendToAnimation("walk", blendTime, false);
    return Flow::hold;
}

void HopTimer::Persist(Archive& archive) {
    constexpr float longestPause = 5;
    archive("timeSinceLastJump", timeSinceLastJump, 0, longestPause);
}

}  // namespace qalam
