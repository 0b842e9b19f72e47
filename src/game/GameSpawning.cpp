/*
 * Brings entities into the world. CreateEntity gives an entity its id but leaves it outside; Spawn
 * then sends it down one of three routes, for effects, pickable blocks and bodied entities.
 * Effects and bodies join the entity list at once, while a pickable block goes through the waiting
 * list and joins when Activate is called, which happens immediately unless the child earned it.
 * Spawn and Activate both finish with OrganizeEntities, which restores the drawing order after an
 * addition.
 */
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "game/Background.h"
#include "game/Camera.h"
#include "game/Dragging.h"
#include "game/EntityFactory.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/TimeOfDay.h"
#include "game/entities/Animal.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

using Layer = BlockType::Layer;

constexpr std::array<Name, 4> starterTypes{"lion", "donkey", "redblock", "zebra"};
constexpr int fewestStarters = 3;
constexpr int mostStarters = 6;
constexpr int leftmostStarter = 500;
constexpr int rightmostStarter = 1500;
constexpr float starterY = 700;
constexpr float backgroundLead = 200;

// On a wide screen the camera's centre lies near the top, under the map; a body appears in the middle of what shows.
Vec2 defaultSpawnPoint(const Game& game, const Entity& entity) {
    const float lowering = entity.Is(classes::effect) ? 0 : game.context.stage.viewport.Top();
    return game.GetCamera().GetCenter() + Vec2{entity.data.spawnX, entity.data.spawnY + lowering};
}

}  // namespace

std::unique_ptr<Entity> Game::CreateEntity(const Name& type, std::optional<int> id) {
    Require(!type.Empty(), "CreateEntity called with nil blocktype");
    // A given id lifts the counter so that later ones do not repeat it: after 140, the next is at
    // least 141. Negative ids leave it alone.
    lastId = std::max(lastId, id.value_or(0));
    return MakeEntity({*this, context.blockTypes.Get(type), id ? *id : NextId()});
}

// `entity` refers to the object itself, so it stays valid while ownership moves into a list.
// Effects are tested first, so one whose record is also pickable is still treated as an effect.
Entity& Game::Spawn(std::unique_ptr<Entity> owned, const SpawnOptions& options) {
    Require(owned != nullptr, "Spawning a nil block!");
    Entity& entity = *owned;
    OpenEarnedLevels();
    drawMorePlayed = 0;
    const Vec2 point = options.at.value_or(defaultSpawnPoint(*this, entity));

    if (!entity.data.gameEffect) display(entity, options.byPlayer);
    entity.SetGame();
    if (entity.Is(classes::effect)) {
        placeEffect(enlist(std::move(owned)), point);
    } else if (entity.data.pickable) {
        placePickable(std::move(owned), point, options.byPlayer);
    } else {
        placeBodied(enlist(std::move(owned)), point, options.byPlayer);
    }
    if (!entity.Is(classes::effect) && !options.quiet) data.PlayDialogueOnce("ZK-34");
    OrganizeEntities();
    return entity;
}

// The game's count follows the records exactly, while the level keeps the highest it was given, so
// the wall does not move back.
void Game::OpenEarnedLevels() {
    maxLevel = data.Letters().GetMaxLevel();
    level->SetMaxLevel(maxLevel);
}

Entity& Game::enlist(std::unique_ptr<Entity> entity) {
    // The raw pointer is taken before the move, which empties `entity`. An id already in the index
    // is overwritten to point to the newcomer.
    entitiesById[entity->id] = entity.get();
    return *entities.emplace_back(std::move(entity));
}

void Game::display(Entity& entity, bool byPlayer) {
    if (entity.data.perchSpawn && byPlayer) {
        if (Perch* nearest = level->FindNearestPerch(camera->GetCenter().x)) entity.AttachToPerch(nearest->parent);
    }
    entity.Display(gameGroup, byPlayer);
    if (entity.sprite) entity.sprite->SetTint(timeOfDay->Tint());
}

void Game::placeEffect(Entity& effect, Vec2 point) {
    const BlockType& record = effect.data;
    // Weather is set even when the effect has nothing to show, so this precedes the check for an
    // object.
    if (record.layer == Layer::weather) background->SetWeather(record.weatherType, true, record.maxWind);
    if (!effect.object) return;

    if (record.layer == Layer::foreground) {
        uiGroup.InsertAtBack(*effect.object);
    } else if (record.layer == Layer::background && record.level >= 0) {
        // Insert returns the position that the effect then takes. The point goes in 200 further
        // right, so x 1000 becomes 1200.
        effect.MoveTo(background->Insert(record.level, *effect.object, point + Vec2{backgroundLead, 0}));
    } else if (record.layer == Layer::background || record.layer == Layer::game) {
        (record.layer == Layer::game ? gameGroup : backLevelGroup).Insert(*effect.object);
        effect.MoveTo(point);
    }
    // An effect that already has a touch handler keeps it.
    if (effect.object->onTouch) return;
    effect.object->onTouch = [&effect](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended && !effect.destroy) effect.Clicked();
        return false;
    };
}

// The block enters the waiting list even when it was not earned, because Activate accepts nothing
// from elsewhere. A newer block replaces `addedBlock`, and the earlier one goes on waiting.
void Game::placePickable(std::unique_ptr<Entity> owned, Vec2 point, bool byPlayer) {
    Entity& block = *waiting.emplace_back(std::move(owned));
    addedBlock = block;
    block.object->onTouch = [this, &block](const TouchEvent& touch) { return dragging->BlockTouch(block, touch); };
    block.MoveTo(point);
    if (!byPlayer) Activate(block);
}

void Game::placeBodied(Entity& entity, Vec2 point, bool byPlayer) {
    Animal* animal = Animal::From(entity);
    if (animal && byPlayer) animal->RequestFood();
    entity.homeX = point.x;
    entity.AddToPhysics();
    entity.activated = true;
    // Acts on taps alone but returns true for every touch. A tap on an animal also moves the
    // camera to it; a bug is clicked without that, and other bodies do nothing.
    entity.object->onTouch = [this, &entity, animal](const TouchEvent& touch) {
        if (!touch.IsTap() || entity.destroy) return true;
        if (animal) camera->Focus(entity);
        if (animal || entity.Is(classes::bug)) entity.Clicked();
        return true;
    };
    entity.MoveTo(point);
}

void Game::Activate(Entity& entity) {
    // Searching the waiting list makes a repeated call do nothing, since an activated block is no
    // longer there.
    const auto place = std::ranges::find(waiting, &entity, &std::unique_ptr<Entity>::get);
    if (place == waiting.end() || entity.destroy) return;
    // This leaves an emptied slot in `waiting`, erased next. `place` is still valid, because
    // enlist changes the other list.
    enlist(std::move(*place));
    waiting.erase(place);
    entity.FinishZoom();
    entity.AddToPhysics();
    if (entity.perch) level->AddPerch(*entity.perch);
    entity.activated = true;
    if (addedBlock.Get() == &entity) addedBlock.Reset();
    OrganizeEntities();
}

void Game::AutoSpawn() {
    const int count = context.random.Int(fewestStarters, mostStarters);
    for (int number = 1; number <= count; ++number) {
        // Starters get the ids -1, -2 and so on, which cannot clash with the level's pieces,
        // counted from 1, and do not use up the counter.
        Entity& starter = Spawn(CreateEntity(context.random.Pick(starterTypes), -number), {.quiet = true});
        // y grows downwards, so the smaller value is the higher place. A starter with a half
        // height of 100 has its centre at groundY - 100 or at 700, whichever is higher, and so
        // does not begin sunk into the ground.
        const float standingY = groundY - std::max(starter.Radius(), starter.data.height / 2);
        starter.MoveTo({context.random.Whole(leftmostStarter, rightmostStarter), std::min(starterY, standingY)});
    }
}

void Game::OrganizeEntities() {
    for (const auto& entity : entities) {
        if (entity->object && entity->data.layer == Layer::front) entity->object->ToFront();
    }
    // Each ToBack goes behind the one before, so walking from last to first keeps the list order,
    // the earliest furthest back. For back entities A, B and C with B alwaysBack, the first pass
    // gives A, B, C from the back, and the second moves B behind them: B, A, C.
    for (const bool onlyAlwaysBack : {false, true}) {
        for (auto place = entities.rbegin(); place != entities.rend(); ++place) {
            const auto& entity = *place;
            const bool goesBack = entity->data.layer == Layer::back && (entity->data.alwaysBack || !onlyAlwaysBack);
            if (entity->object && goesBack) entity->object->ToBack();
        }
    }
    // Comes last, so that the ground ends up behind even the entities just sent to the back.
    level->toBack();
}

}  // namespace qalam
