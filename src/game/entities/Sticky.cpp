/*
 * Welds building blocks together when they are dropped. A dropped block without a weld casts rays
 * from its free sides, picks the nearest sticky thing, turns and slides against it, and makes one
 * weld of its own, so links run from block to target. A weld between two blocks fills a slot on
 * both, which keeps those sides from being used again. Dragging breaks only the block's own weld,
 * while destroying it also breaks those that others made to it.
 */
#include "game/entities/Sticky.h"

#include "engine/core/Log.h"
#include "game/Game.h"

namespace qalam {
namespace {

constexpr float rayInset = 5;
constexpr float quarterTurn = 90;

}  // namespace

Sticky::Sticky(const Birth& birth) : Entity(birth) {
    classes.Add(classes::sticky);
    SetRays({upRay, downRay, leftRay, rightRay});
}

void Sticky::SetRays(std::vector<Ray> rays) {
    stickyRays = std::move(rays);
    // A slot belongs to the ray of the same index, so both lists must change together.
    raysSlot.assign(stickyRays.size(), {});
}

// The sensor is a weightless piece of the block's own body, so it follows the block and can never hold it back.
std::vector<BodyElement> Sticky::BodyElements() const {
    std::vector<BodyElement> elements = Entity::BodyElements();
    if (sensor) {
        const Rect area = Rect::Around(sensor->centre * data.Size(), sensor->size * data.Size());
        elements.push_back({.polygon = Corners(area), .density = 0, .isSensor = true, .filter = {0, 0}});
    }
    return elements;
}

std::vector<Sticky::Ray> Sticky::RotateRays() const {
    const Affine toWorld = Affine::From(Position(), object->Rotation(), {1, 1});
    std::vector<Ray> rays = stickyRays;
    for (Ray& ray : rays) {
        const Vec2 outward{static_cast<float>(Sign(ray.start.x)), static_cast<float>(Sign(ray.start.y))};
        // On an unrotated block of 100 by 100, the up ray runs from -50 + 5 = -45 to -95. Starting
        // inside the edge, it still meets a partner that touches the block.
        ray.start = toWorld.Map(ray.start * data.Size() - outward * rayInset);
        ray.direction = toWorld.MapVector(ray.direction * data.Size());
    }
    return rays;
}

std::vector<Sticky::Hit> Sticky::castFreeRays() const {
    const std::vector<Ray> rays = RotateRays();
    std::vector<Hit> hits;
    for (std::size_t index = 0; index < rays.size(); ++index) {
        if (raysSlot[index]) continue;
        const Vec2 start = rays[index].start;
        if (const auto hit = game.physics.RayCast(start, start + rays[index].direction, body.get())) {
            hits.push_back({&Of(*hit->body), index, start, hit->position});
        }
    }
    return hits;
}

std::optional<Sticky::Hit> Sticky::getNearestSticky() const {
    const auto length = [](const Hit& hit) { return (hit.position - hit.start).Length(); };
    std::optional<Hit> nearest;
    for (const Hit& hit : castFreeRays()) {
        // A block whose chain of welds leads here is passed over, since welding to it would close
        // a cycle. The block itself counts as connected too.
        if (!hit.entity->Is(classes::sticky) || hit.entity->destroy || IsConnectedToObject(*hit.entity)) continue;
        if (!nearest || length(hit) < length(*nearest)) nearest = hit;
    }
    return nearest;
}

std::optional<Sticky::Hit> Sticky::isInStickableSide(const Sticky& other) const {
    for (const Hit& hit : other.castFreeRays()) {
        if (hit.entity == this && !other.RayOf(hit).isPrivate) return hit;
    }
    return std::nullopt;
}

bool Sticky::IsConnectedToObject(const Entity& other) const {
    // Follows the welds from the other block until it meets this one, or null where a block has no
    // weld or its target is not a Sticky. The walk ends only because cycles are kept out.
    const auto* link = dynamic_cast<const Sticky*>(&other);
    while (link && link != this) link = dynamic_cast<const Sticky*>(link->JointTarget());
    return link == this;
}

void Sticky::stickIfPossible() {
    const auto nearest = joint ? std::nullopt : getNearestSticky();
    if (!nearest) return;
    // The ground needs only this block's ray. Another block must also see this one through a free,
    // public ray, whose slot is then filled as well.
    if (!nearest->entity->Is(classes::ground)) {
        auto* partner = dynamic_cast<Sticky*>(nearest->entity);
        const auto side = partner ? isInStickableSide(*partner) : std::nullopt;
        if (!side) return;
        partner->raysSlot[side->ray] = *this;
    }
    raysSlot[nearest->ray] = *nearest->entity;
    AppendToBlock(*nearest);
}

void Sticky::AppendToBlock(const Hit& hit) {
    lineUpWith(*hit.entity);
    // Puts the start of the ray on the hit point. As it lies 5 units inside the edge, aligned
    // blocks end up overlapping by about that much.
    object->Translate(hit.position - hit.start);
    weldTo(*hit.entity, hit.position);
    PlaySound("stick");
}

void Sticky::lineUpWith(const Entity& target) {
    const float apart = target.object->Rotation() - object->Rotation();
    // Makes the smallest turn that leaves a multiple of 90 degrees between the two: 100 apart
    // gives 145, modulo 90 is 55, less 45 is a turn of 10.
    object->SetRotation(object->Rotation() + Modulo(apart + quarterTurn / 2, quarterTurn) - quarterTurn / 2);
}

void Sticky::weldTo(Entity& target, Vec2 anchor) {
    jointTarget = target;
    joint.emplace(Joint::Kind::weld, *body, *target.body, anchor);
}

void Sticky::Disjoint() {
    // A target that is already flagged for removal must still be found, or the slots on both sides
    // would stay filled.
    if (Entity* target = jointTarget.EvenIfFlagged()) {
        RemoveFromJointTable(*target);
        if (auto* partner = dynamic_cast<Sticky*>(target)) partner->RemoveFromJointTable(*this);
    }
    joint.reset();
    jointTarget.Reset();
}

void Sticky::Loosen(Entity& entity) {
    if (auto* block = dynamic_cast<Sticky*>(&entity)) block->Disjoint();
}

void Sticky::RemoveFromJointTable(const Entity& entity) {
    for (Ref<>& slot : raysSlot) {
        if (slot.Is(entity)) slot.Reset();
    }
}

// Asks every block rather than the slots, which a damaged save may have left incomplete.
void Sticky::DisjointAll() {
    game.EffectEntities([this](Entity& entity) {
        auto* block = entity.Is(classes::sticky) ? dynamic_cast<Sticky*>(&entity) : nullptr;
        if (block && block->jointTarget.Is(*this)) block->Disjoint();
    });
}

void Sticky::Persist(Archive& archive) {
    Entity::Persist(archive);
    archive("raysSlot", raysSlot, classes::sticky);
    archive("jointTarget", jointTarget, classes::sticky);
}

// Welds come back one by one, so the one that would close a cycle is seen and dropped.
void Sticky::Loaded() {
    // Only the target is saved, not the joint. JointTarget gives null until the joint exists, so
    // this check follows just the welds restored so far.
    if (jointTarget && jointTarget->body && !IsConnectedToObject(*jointTarget)) {
        weldTo(*jointTarget, Position());
    } else if (jointTarget.IsSet()) {
        Log("{} has lost its weld", ToString());
        Disjoint();
    }
    Entity::Loaded();
}

void Sticky::Destroy(bool instant) {
    Disjoint();
    DisjointAll();
    Entity::Destroy(instant);
}

}  // namespace qalam
