/*
 * Lets a holder carry one entity at a time, changing its body as the hold demands and restoring it
 * from its record on release.
 */
#include "game/behaviour/Grip.h"

#include "game/entities/Entity.h"

namespace qalam {

bool Grip::Take(Entity& entity) {
    Release();
    if (entity.carrier || !entity.body || !entity.data.physics) return false;
    held = entity;
    entity.carrier = holder;
    entity.body->Stop();
    if (hold != Hold::asItIs) entity.body->SetSensor(true);
    if (hold == Hold::asKinematicSensor) entity.body->SetType(BodyType::kinematic);
    return true;
}

void Grip::Release() {
    Entity* entity = std::exchange(held, {}).Get();
    // If another carrier has it by now, its body is left alone.
    if (!entity || !entity->carrier.Is(holder)) return;
    entity->carrier.Reset();
    if (hold != Hold::asItIs) entity->body->SetSensor(entity->data.physics->isSensor);
    if (hold == Hold::asKinematicSensor) entity->body->SetType(entity->data.physics->bodyType);
}

void Grip::HoldAt(Vec2 position) {
    if (!held) return;
    held->object->SetPosition(position);
    held->body->Stop();
}

void Grip::Persist(Archive& archive) {
    archive(key, held, heldClass);
}

void Grip::Loaded() {
    // Emptied first, so that the Release inside Take finds nothing to undo.
    if (held) Take(*std::exchange(held, {}));
}

}  // namespace qalam
