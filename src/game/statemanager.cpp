/*
 * Turns the running world into one JSON object and back. Saving gathers the clock, sky, camera,
 * menu offers, levels and entities under fixed keys; loading reads the same keys one by one, so a
 * key without a usable value falls back on its own and the rest still counts. The load functions
 * write straight into the live game, and a renamed key must change on both sides.
 */
#include "game/statemanager.h"

#include <nlohmann/json.hpp>

#include "game/Background.h"
#include "game/Camera.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/Menu.h"
#include "game/SavedEntity.h"
#include "game/TimeOfDay.h"
#include "game/entities/Entity.h"
#include "libs/utils.h"
#include "userdata/UserData.h"

namespace qalam::statemanager {
namespace {

// Well below the limit of a 32-bit int (2,147,483,647), so days can still be added after a load.
constexpr int lastDay = 1'000'000'000;

Json saveEntities(const Game& game) {
    Json saved = Json::array();
    // Both lists end up in one array, without a mark of which one an entity came from. Those
    // already flagged `destroy` are skipped, or they would return with the next load.
    for (const Game::Entities* list : {&game.GetEntities(), &game.WaitingBlocks()}) {
        for (const auto& entity : *list) {
            if (!entity->destroy) saved.push_back(SaveEntity(*entity));
        }
    }
    return saved;
}

Json saveWorld(const Game& game) {
    const TimeOfDay& clock = game.GetTimeOfDay();
    const Sky& sky = game.GetBackground().sky;
    const Vec2 camera = game.GetCamera().GetCenter();
    Json world{{"time", clock.currentTime},
               {"timeTarget", clock.timeTarget},
               {"day", clock.currentDay},
               {"eclipseState", sky.eclipseState},
               {"moonPhase", sky.MoonPhase()},
               {"cameraPosition", {Finite(camera.x), camera.y}},
               {"menuBlocks", UserData::OffersToJson(game.GetMenu().GetIconList())},
               {"level", game.currentLevel},
               {"maxLevel", game.maxLevel}};
    world["entities"] = saveEntities(game);
    // Written only when it is set; `loadSky` hands a missing key on as an empty optional.
    if (sky.nextMoonPhase) world["nextMoonPhase"] = *sky.nextMoonPhase;
    return world;
}

void loadClock(TimeOfDay& clock, const Json& world) {
    // Without a saved time the clock keeps its own, and without a target it gets `noTarget`. The
    // target may be twice as large as the time, so one beyond the end of the day is accepted.
    clock.SetTime(ReadNumber(Member(world, "time"), 0, hoursInDay).value_or(clock.currentTime),
                  ReadNumber(Member(world, "timeTarget"), 0, 2 * hoursInDay).value_or(TimeOfDay::noTarget));
    clock.currentDay = ReadWhole(Member(world, "day"), 0, lastDay).value_or(0);
}

void loadSky(Sky& sky, const Json& world) {
    const auto phase = [&](const char* key) { return ReadWhole(Member(world, key), 0, Sky::moonPhaseCount - 1); };
    sky.SetMoon(phase("moonPhase").value_or(0), phase("nextMoonPhase"));
    sky.eclipseState = ReadNumber(Member(world, "eclipseState"), 0, Sky::eclipseRequested).value_or(Sky::noEclipse);
}

void loadLevels(Game& game, const Json& world) {
    game.currentLevel = ReadWhole(Member(world, "level"), 1, levelCount).value_or(1);
    game.data.SetActiveLevel(game.currentLevel);
    game.GetLevel().SetMaxLevel(ReadWhole(Member(world, "maxLevel"), 1, levelCount).value_or(1));
    game.OpenEarnedLevels();
}

// The camera never moves up or down, so only its x is taken.
void loadCamera(Camera& camera, const Json& world) {
    const auto position = Elements(Member(world, "cameraPosition"));
    // Calling `front()` on an empty list is undefined, hence the check. Without a usable x the
    // camera keeps its place.
    const auto x = position.empty() ? std::nullopt : ReadNumber(position.front(), 0, worldWidth);
    if (x) camera.SetPosition({*x, camera.GetCenter().y});
}

// References can only be linked once every entity exists, and only be acted on once all are linked.
void loadEntities(Game& game, const Json& list) {
    std::vector<std::pair<Entity*, const Json*>> loaded;
    for (const Json& saved : Elements(list)) {
        // A record that yields no entity is left out of both later passes.
        if (Entity* entity = SpawnSavedEntity(game, saved)) loaded.emplace_back(entity, &saved);
    }
    for (const auto& [entity, saved] : loaded) RestorePersistent(*entity, *saved);
    for (const auto& [entity, saved] : loaded) entity->Loaded();
}

void loadOffers(Game& game, const Json& saved) {
    if (IsNull(saved)) return;
    std::vector<BlockOffer> offers = game.GetMenu().GetIconList();
    game.data.RestoreOffers(saved, offers);
    game.GetMenu().SetIcons(std::move(offers));
}

void loadFrom(Game& game, const Json& world) {
    loadClock(game.GetTimeOfDay(), world);
    loadLevels(game, world);
    loadSky(game.GetBackground().sky, world);
    loadCamera(game.GetCamera(), world);
    const Json& entities = Member(world, "entities");
    // An empty array counts as a saved world without entities; only a missing or malformed list
    // leads to `AutoSpawn`.
    if (entities.is_array()) {
        loadEntities(game, entities);
    } else {
        game.AutoSpawn();
    }
    loadOffers(game, Member(world, "menuBlocks"));
}

}  // namespace

bool SaveGame(Game& game) {
    return game.data.saveData(saveWorld(game));
}

void Load(Game& game) {
    PlayerFolder& files = game.data.Files();
    const Json world = files.Read(playerFiles::world);
    if (world.is_object()) {
        loadFrom(game, world);
    } else if (!world.is_null()) {
        // The file held something other than an object, so it is set aside and nothing is restored
        // from it.
        files.KeepAside(playerFiles::world);
    }
    game.ShowLoadedWorld();
}

}  // namespace qalam::statemanager
