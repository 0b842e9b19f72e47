#include "game/behaviour/Strike.h"

#include "game/entities/Animal.h"

namespace qalam {

void Strike::Start(Entity* target, float seconds) {
    animal.Perform(style.animation);
    victim = target ? Ref<>(*target) : Ref<>();
    timer.Start(seconds);
}

void Strike::StartAtFraction(Entity* target, float fraction) {
    Start(target, 0);
    // A sprinting animal plays it faster, and would otherwise be past its victim when the blow lands.
    timer.Start(fraction * animal.sprite->AnimationDuration() / std::max(1.0F, animal.sprite->State().speed));
}

bool Strike::IsShowing() const {
    return animal.sprite->AnimationName() == style.animation;
}

Flow Strike::Run(Step step) {
    if (timer.Tick(step.dt)) blow(victim.Get());
    if (!timer) victim.Reset();
    return Flow::next;
}

void Strike::Persist(Archive& archive) {
    constexpr float longestWindUp = 5;
    archive(style.victimKey, victim, style.victimClass);
    archive(style.timerKey, timer, longestWindUp);
}

}  // namespace qalam
