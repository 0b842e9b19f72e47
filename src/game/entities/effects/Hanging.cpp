/*
 * Places the entity under its perch and remembers where the perch was, then watches in each update
 * whether the perch is gone, has moved too far or the thing is ripe. Subclasses decide what
 * follows.
 */
#include "game/entities/effects/Hanging.h"

#include "game/Camera.h"
#include "game/Game.h"

namespace qalam {
namespace {

constexpr float belowPerch = 58;
/// How far the perch may move on either axis.
constexpr float slack = 20;

}  // namespace

void Hanging::AttachToPerch(Entity& perchOwner) {
    if (!perchOwner.destroy) perchEntity = perchOwner;
}

void Hanging::Display(Group& parent, bool /*isNew*/) {
    Entity::Display(parent, false);
    if (perchEntity) game.GetCamera().PanTo(perchEntity->X());
    takeHold();
}

void Hanging::MoveTo(Vec2 position) {
    if (!heldPerch()) Entity::MoveTo(position);
}

void Hanging::Update(Step step) {
    sprite->Update(step.dt, onScreen);
    // A perch that has been removed must still reach `checkHold`, which is where PerchGone is
    // called.
    if (perchEntity.IsSet()) checkHold();
    expiry.Run(step);
}

void Hanging::Persist(Archive& archive) {
    Entity::Persist(archive);
    expiry.Persist(archive);
    archive("perchEntity", perchEntity, classes::perch);
}

void Hanging::takeHold() {
    if (!heldPerch()) return;
    hangingPoint = heldPerch()->GetGamePosition();
    Entity::MoveTo(hangingPoint + Vec2{0, belowPerch});
}

void Hanging::checkHold() {
    if (!heldPerch()) {
        // Forgetting the perch first makes sure that the hook runs once.
        perchEntity.Reset();
        return PerchGone();
    }
    const Vec2 moved = heldPerch()->GetGamePosition() - hangingPoint;
    // Measured from the first hold, not from the last update, so slow shifts add up: 20 units are
    // borne, 21 are not.
    if (Ripe() || std::abs(moved.x) > slack || std::abs(moved.y) > slack) {
        perchEntity.Reset();
        LetGo();
    }
}

}  // namespace qalam
