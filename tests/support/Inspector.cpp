/*
 * Steps a harness and, every so many updates, looks for broken states in the painted picture and
 * in the entities of the current game. What can never be right fails at once, while what may pass
 * by itself goes through tolerate and fails only if it lasts. The lengths of such spells are
 * carried from one checkWorld to the next, and a state not seen at a check starts again from
 * nothing.
 */
#include "support/Inspector.h"

#include <nlohmann/json.hpp>

#include "game/Camera.h"
#include "game/Level.h"
#include "game/LevelPlan.h"
#include "game/SavedEntity.h"
#include "game/entities/Animal.h"

namespace qalam {
namespace {

constexpr int updatesPerCheck = 10;
constexpr int updatesPerPicture = 120;
/// Physics needs a moment to push out what was dropped into a wall or the ground.
constexpr float settlingTime = 3;
constexpr Vec2 armsLength{300, 300};
constexpr float slack = 10;

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// An entity with no object or no body passes for the part it lacks.
bool isFinite(const Entity& entity) {
    const DisplayObject* shown = entity.object.Get();
    if (shown &&
        !(isFinite(shown->Position()) && isFinite(shown->scale) && isFinite({shown->Rotation(), shown->alpha})))
        return false;
    return !entity.body || (isFinite(entity.body->Velocity()) && std::isfinite(entity.body->AngularVelocity()));
}

// Y grows downwards, so the last test is for the top. The ground is checked separately, in
// checkEntity.
bool isBetweenWalls(const Entity& entity) {
    return entity.X() > plan::innerWalls[0].Right() - slack && entity.X() < entity.game.GetLevel().GetMaxX() &&
           entity.Y() > -slack;
}

// Needs a body. An entity without a physics record is held to the defaults of BlockType::Physics.
bool hasItsOwnPhysics(const Entity& entity) {
    const BlockType::Physics record = entity.data.physics.value_or(BlockType::Physics{});
    return entity.body->Type() == record.bodyType && entity.body->IsSensor() == record.isSensor;
}

// A peacock asleep on a perch stays up there, out of physics, until it is woken.
bool movesItself(const Entity& entity) {
    const bool roosts = entity.type == "peacock" && entity.mood == moods::sleeping;
    return roosts || entity.mood == moods::climbing || entity.type == "beehive" || entity.type == "glue";
}

void require(bool condition, Entity& entity, std::string_view fault) {
    // The entity is encoded only after a failure, since doing so for every passing check would be
    // wasted work.
    if (!condition) Require(false, "{} {}: {}", entity.type.Text(), fault, EncodeJson(SaveEntity(entity)));
}

}  // namespace

GameScene* CurrentGameScene(Harness& harness) {
    // Null when the current scene is of another kind, or when there is none.
    return dynamic_cast<GameScene*>(harness.GetContext().scenes.Current());
}

void Inspector::Step(int updates) {
    for (int i = 0; i < updates; ++i) {
        harness.Step();
        // The count runs on between calls, so ten calls of one update reach a check just as one
        // call of ten does.
        if (++updatesWatched % updatesPerPicture == 0) checkPicture();
        GameScene* scene = updatesWatched % updatesPerCheck == 0 ? CurrentGameScene(harness) : nullptr;
        // A paused game is not checked, so its spells neither grow nor end.
        if (scene && !scene->GetGame().Paused()) checkWorld(scene->GetGame());
    }
    // Afterwards Harness::TimesPlayed no longer counts the sounds started during these updates.
    harness.GetApp().GetAudio().ClearStarted();
}

void Inspector::CheckFocusIsFree() const {
    Require(!harness.GetStage().touches.Focus(), "the touch focus is stuck in {}", harness.CurrentScene().Text());
}

void Inspector::checkPicture() {
    harness.GetStage().Paint(canvas);
    Require(std::ranges::all_of(canvas.Vertices(), [](const auto& vertex) { return isFinite(vertex.position); }),
            "the picture has a corner that is not a number");
}

void Inspector::checkWorld(const Game& game) {
    // Spells from another game are dropped, since they are kept by entity id and the ids there
    // could mean other entities.
    earlierSpells = watched.Get() == &game ? std::move(spells) : Spells();
    // A container that has been moved from may still hold something, so it is emptied explicitly.
    spells.clear();
    watched = game;
    Require(isFinite(game.GetCamera().GetCenter()), "the camera's position is not a number");
    for (const auto& entity : game.GetEntities()) {
        if (!entity->destroy) checkEntity(*entity);
    }
}

void Inspector::checkEntity(Entity& entity) {
    require(isFinite(entity), entity, "has a value that is not a number");
    // Of two entities with one id the lookup can return only one, so the other fails here.
    require(entity.game.FindEntity(entity.id) == &entity, entity, "shares its id");
    // The test for an object comes first, or an entity without one would match an empty focus.
    const bool isUnderFinger = entity.object && harness.GetStage().touches.Focus() == entity.object.Get();
    if (!entity.body || isUnderFinger) return;

    // A carried entity is judged only by its distance from the carrier; the checks below do not
    // apply to it.
    if (entity.carrier) {
        if (!entity.IsNear(*entity.carrier, armsLength)) tolerate(entity, "is held from afar", settlingTime);
        return;
    }
    if (entity.body->Type() == BodyType::dynamic) {
        if (entity.Y() > groundY + slack) tolerate(entity, "is under the ground", settlingTime);
        if (!isBetweenWalls(entity)) tolerate(entity, "is outside the walls", settlingTime);
    }
    // Given longestAct and not settlingTime, since an act may change an entity's physics for as
    // long as it runs.
    if (!hasItsOwnPhysics(entity) && !movesItself(entity)) tolerate(entity, "is left without its physics", longestAct);
    if (entity.body->GravityScale() == 0 && !entity.Is(classes::flyer))
        tolerate(entity, "is left weightless", longestAct);
    const Animal* animal = Animal::From(entity);
    if (animal && animal->persistent.IsCaged) tolerate(entity, "is caged by nothing", settlingTime);
}

void Inspector::tolerate(Entity& entity, std::string_view state, float seconds) {
    // A state not seen last time reads as 0 and so becomes 1. At 0.02 seconds an update, 14 checks
    // in a row make 2.8 seconds and pass a limit of 3, while 16 make 3.2 and fail.
    const int checks = spells[{entity.id, state}] = earlierSpells[{entity.id, state}] + 1;
    require(static_cast<float>(checks * updatesPerCheck) * updateStep < seconds, entity, state);
}

}  // namespace qalam
