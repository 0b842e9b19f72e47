/*
 * One clock, `time`, runs from `habit.seconds` through 0 to below `-pause`, first holding the
 * animal idle and then barring another stop.
 */
#include "game/behaviour/Lingering.h"

namespace qalam {

Flow Lingering::Run(Step step) {
    constexpr float blendTime = 0.3F;
    time -= step.dt;
    const bool attracted = static_cast<bool>(animal.AI.*habit.attraction);
    const bool standing = animal.sprite->AnimationName() == "idle";
    // An eager habit starts at exactly -5, so the first step's subtraction already passes this
    // test.
    if (attracted && !standing && time < -pause) {
        time = habit.seconds;
        animal.sprite->BlendToAnimation("idle", blendTime);
        if (habit.eager) animal.actions->Brake();
    } else if (standing && attracted && time >= 0) {
        return Flow::hold;
    } else if (standing && (attracted || time > -pause)) {
        animal.sprite->BlendToAnimation("walk", blendTime);
    }
    return Flow::next;
}

}  // namespace qalam
