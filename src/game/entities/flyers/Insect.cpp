/*
 * Gives insects their common end by a tap and their common set-up, which each kind's
 * CreateInteractions extends.
 */
#include "game/entities/flyers/Insect.h"

namespace qalam {

void Insect::Clicked() {
    constexpr float spread = 1.5F;
    const float splatSize = spread * data.width;
    SpawnSplat(group->LocalToContent(Position()), {splatSize, splatSize});
    destroy = instantDestroy = true;
}

void Insect::Hatch(const Wings& wings) {
    flight.flyPower = wings.flyPower;
    flight.flapInterval = wings.flapInterval;
    SetMaxSpeed(wings.maxSpeed);
    // Replaces the whole table, so a kind with more moods must assign its own after Hatch.
    moodAnimations = {{moods::flying, wings.animation}};
    interaction.AddBehaviour(expire, 5);
}

Vec2 Insect::LowTargetAhead() {
    return {Bird::GetRandomTarget().x, random.Whole(350, 500)};
}

}  // namespace qalam
