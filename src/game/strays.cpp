/*
 * Finds bodies whose centre lies outside the space between the inner walls and sets them down, at
 * rest, at the nearest place inside.
 */
#include "game/strays.h"

#include "game/Game.h"
#include "game/Level.h"
#include "game/LevelPlan.h"
#include "game/entities/Sticky.h"

namespace qalam {
namespace {

/// The river's bed lies a little lower than the ground.
constexpr float slack = 10;

Rect openWorld(const Level& level) {
    const float left = plan::innerWalls[0].Right();
    // Whichever comes first closes the world: the level's movable wall or the second inner wall.
    const float right = std::min(level.GetMaxX() - plan::movableWall.w / 2, plan::innerWalls[1].x);
    return {left, 0, right - left, groundY};
}

}  // namespace

void RescueIfAstray(Entity& entity) {
    const Level& level = entity.game.GetLevel();
    const Rect world = openWorld(level);
    if (!entity.body || world.Grown(slack).Contains(entity.Position())) return;
    if (entity.carrier || entity.body->Type() != BodyType::dynamic) return;

    const Vec2 half = entity.data.Size() / 2;
    // The larger extent counts: with a radius of 32, a half height of 30 and an offset of 5, the
    // centre stays 35 above the ground.
    const float standingY =
        groundY - level.GroundLift() - std::max(entity.Radius(), half.y + entity.data.spriteOffset.y);
    Sticky::Loosen(entity);
    entity.body->Stop();
    // The ground limit is applied last, so it wins over the top edge.
    entity.object->SetPosition({std::clamp(entity.X(), world.x + half.x, world.Right() - half.x),
                                std::min(std::max(entity.Y(), half.y), standingY)});
}

}  // namespace qalam
