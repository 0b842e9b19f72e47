/*
 * Turns an entity into JSON and back. The `persist` helpers serve both directions, with the
 * archive deciding whether a field is written or read, while motion has a separate function for
 * each. Loading takes two passes: `SpawnSavedEntity` creates the entity and restores its motion,
 * mood and animation, then `RestorePersistent` fills in the entity's own fields once the others
 * exist to be referred to.
 */
#include "game/SavedEntity.h"

#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/Level.h"
#include "game/entities/Entity.h"
#include "userdata/BlockTypes.h"

namespace qalam {
namespace {

constexpr int largestId = 1'000'000'000;
constexpr float fastest = 10000;
constexpr float longestBlend = 10;

// Each of these lists fields once, for saving and for loading.

void persistMood(Archive& archive, Entity& entity) {
    archive("mood", entity.mood);
    archive("lastMood", entity.lastMood);
    archive("lookDirection", entity.lookDirection, -1, 1);
}

void persistBlend(Archive& archive, Playback& playback) {
    archive("nextAnimation", playback.nextAnimation);
    archive("nextLoop", playback.nextLoop);
    archive("blendTime", playback.blendTime, 0, longestBlend);
    archive("maxBlendTime", playback.blendMaxTime, 0, longestBlend);
    // Saving leaves the block out when no blend is queued. Loading has to go on, to find out
    // whether one was saved.
    if (!archive.IsLoading() && !playback.nextBlends) return;
    QueuedBlend queued = playback.nextBlends.value_or(QueuedBlend{});
    archive.Nested("nextBlends", [&](Archive& inner) {
        inner("name", queued.animation);
        inner("time", queued.blendTime, 0, longestBlend);
        inner("loop", queued.loop);
    });
    // An empty animation name stands for no queued blend.
    playback.nextBlends = queued.animation.Empty() ? std::nullopt : std::optional(queued);
}

void persistPlayback(Archive& archive, Playback& playback) {
    // Applies to loading too: if the sprite has no current animation, the saved one is not read.
    if (playback.animation.Empty()) return;
    archive("animation", playback.animation);
    archive("animationTime", playback.animationTime);
    archive("animating", playback.animating);
    archive("loop", playback.loop);
    if (archive.IsLoading() || !playback.nextAnimation.Empty()) persistBlend(archive, playback);
}

void saveMotion(const Entity& entity, Json& saved) {
    if (!entity.object) return;
    saved["position"] = PointToJson(entity.Position());
    saved["rotation"] = Finite(entity.object->Rotation());
    if (!entity.body) return;
    // Whole hundredths survive the trip through metres and radians, so a loaded world saves as it was.
    const auto rounded = [](float value) { return std::round(Finite(value) * 100.0) / 100 + 0.0; };
    // The 0.0 added in `rounded` turns negative zero into zero: -0.001 rounds to -0, which would
    // otherwise be written as -0.0.
    saved["velocity"] = {rounded(entity.body->Velocity().x), rounded(entity.body->Velocity().y)};
    saved["angularvelocity"] = rounded(entity.body->AngularVelocity());
}

void restoreMotion(Entity& entity, const Json& saved) {
    // A speed that cannot be read counts as standing still.
    const auto speed = [](const Json& value) { return ReadNumber(value, -fastest, fastest).value_or(0); };
    const auto rotation = ReadNumber(Member(saved, "rotation"), -Archive::largest, Archive::largest);
    if (entity.object && rotation) entity.object->SetRotation(*rotation);
    if (!entity.body) return;
    const auto velocity = Elements(Member(saved, "velocity"));
    // Anything but a pair leaves the velocity that the body was spawned with.
    if (velocity.size() == 2) entity.body->SetVelocity({speed(velocity[0]), speed(velocity[1])});
    entity.body->SetAngularVelocity(speed(Member(saved, "angularvelocity")));
}

void restoreAppearance(Entity& entity, const Json& saved) {
    // No lookup for references is passed, as other entities may not be spawned yet. The fields
    // read here are names, numbers and flags.
    Archive archive(saved, {});
    entity.lastMood = {};
    persistMood(archive, entity);
    // The range -1 to 1 lets 0 through, which faces neither way.
    if (entity.lookDirection == 0) entity.lookDirection = 1;
    if (entity.Is(classes::animal)) entity.SnapToLookDirection();
    if (!entity.sprite) return;
    // Goes before the saved playback, which starts from the sprite's state after this animation
    // and then replaces it.
    if (const Name forMood = entity.moodAnimations.Of(entity.mood); !forMood.Empty())
        entity.sprite->PlayAnimation(forMood);
    Playback playback = entity.sprite->State();
    persistPlayback(archive, playback);
    entity.sprite->Restore(playback);
}

bool isFreeId(const Game& game, int id) {
    // Ids from 0 to `lastPieceId` are kept for the level's own pieces. Negative ids are allowed.
    return (id < 0 || id > Level::lastPieceId) && !game.FindEntity(id);
}

}  // namespace

Json SaveEntity(Entity& entity) {
    Json saved{{"type", entity.type.Text()}, {"id", entity.id}};
    saveMotion(entity, saved);
    Archive archive(saved);
    persistMood(archive, entity);
    Playback playback = entity.sprite ? entity.sprite->State() : Playback{};
    persistPlayback(archive, playback);
    // Nested under a key of its own, so an entity's fields cannot clash with the common ones such
    // as "type" or "id".
    archive.Nested("persistent", [&](Archive& fields) { entity.Persist(fields); });
    return saved;
}

Entity* SpawnSavedEntity(Game& game, const Json& saved) {
    const Name type = ReadName(Member(saved, "type"));
    const auto id = ReadWhole(Member(saved, "id"), -largestId, largestId);
    // Checked before anything is created, so a refused entry leaves no half-made entity in the
    // game.
    if (!game.context.blockTypes.Find(type) || !id || !isFreeId(game, *id)) return nullptr;
    Entity& entity = game.Spawn(game.CreateEntity(type, id), {.at = ReadPoint(Member(saved, "position"))});
    restoreMotion(entity, saved);
    restoreAppearance(entity, saved);
    return &entity;
}

void RestorePersistent(Entity& entity, const Json& saved) {
    // Finds the entity for a saved id. An entity's own id gives null, so it never comes back
    // holding a reference to itself.
    Archive archive(Member(saved, "persistent"),
                    [&entity](int id) { return id == entity.id ? nullptr : entity.game.FindEntity(id); });
    entity.Persist(archive);
}

}  // namespace qalam
