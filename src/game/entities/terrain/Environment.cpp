/*
 * Builds a level piece from a rectangle, with a `BlockType` record made on the spot by `recordOf`.
 * The constructor merely stores the centre of the area; `Show` applies it once there is a display
 * object.
 */
#include "game/entities/terrain/Environment.h"

#include "game/Game.h"

namespace qalam {
namespace {

BlockType recordOf(const Name& type, const ClassSet& classes, Vec2 size) {
    BlockType::Physics solid;
    solid.bodyType = BodyType::stationary;
    solid.filter = {CollisionFilter::everything, CollisionFilter::everything};
    return {.type = type, .classes = classes, .physics = solid, .width = size.x, .height = size.y};
}

}  // namespace

Environment::Environment(Game& world, const Rect& area)
    : Environment(world, "environment", {classes::environment, classes::solid, classes::wall}, area) {}

Environment::Environment(Game& world, const Name& pieceType, const ClassSet& pieceClasses, const Rect& area)
    : Entity({world, recordOf(pieceType, pieceClasses, area.Size()), world.NextId()}), initialPosition(area.Centre()) {
    collectsContacts = false;
}

void Environment::Display(Group& parent, bool /*isNew*/) {
    // The empty group draws nothing but gives the piece an object to place.
    Show(parent.Add<Group>());
}

void Environment::Show(DisplayObject& shown) {
    object = shown;
    shown.SetPosition(initialPosition);
}

}  // namespace qalam
