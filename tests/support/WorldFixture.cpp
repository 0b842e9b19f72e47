/*
 * Drives the real game scene for tests: it loads a world from a save text, places and finds
 * entities, steers clock and camera, and takes pictures. Loading goes through the storage, where
 * player 1's file is written before the scene is entered. The game is looked up in the current
 * scene at each use, since entering again replaces it. The held hour hangs on an animation bound
 * to that game, so it has to be renewed after each entry.
 */
#include "support/WorldFixture.h"

#include "engine/core/Log.h"
#include "game/Camera.h"
#include "game/TimeOfDay.h"
#include "game/statemanager.h"
#include "scenes/GameScene.h"

namespace qalam {
namespace {

std::string worldFile() {
    return PlayerFile(1, playerFiles::world);
}

}  // namespace

World::World(const Options& options) : Harness(options) {
    SaveMarks(GetContext().storage, PlayerFile(1, playerFiles::sounds), {"ZK-21", "ZK-22", "ZK-33", "ZK-34"});
    LoadWorld(R"({"time": 8, "entities": []})");
    // Must follow the loading, which forgets any held hour.
    HoldHour(8);
}

// Throws std::bad_cast when the current scene is not the game.
Game& World::GetGame() {
    return dynamic_cast<GameScene&>(*GetContext().scenes.Current()).GetGame();
}

Entity& World::PutAt(const Name& type, Vec2 position, int lookDirection) {
    Entity& entity = GetGame().Spawn(GetGame().CreateEntity(type), {.at = position, .quiet = true});
    if (entity.Is(classes::animal)) {
        entity.lookDirection = lookDirection;
        entity.SnapToLookDirection();
    }
    return entity;
}

Entity& World::Put(const Name& type, float x, int lookDirection) {
    const BlockType& record = GetContext().blockTypes.Get(type);
    const float radius = record.physics ? record.physics->radius : 0;
    // Heights grow downwards, so the centre lies above the ground by the radius or, without one,
    // by half the height: a block 80 high stands at groundY - 40.
    return PutAt(type, {x, groundY - (radius > 0 ? radius : record.height / 2)}, lookDirection);
}

Animal& World::PutAnimal(const Name& type, float x, int lookDirection) {
    auto& animal = dynamic_cast<Animal&>(Put(type, x, lookDirection));
    animal.persistent.sprintBump = 1;
    return animal;
}

Entity& World::Earn(const Name& type) {
    Entity& entity = GetGame().Spawn(GetGame().CreateEntity(type), {.byPlayer = true});
    GetGame().Activate(entity);
    return entity;
}

Entity* World::Find(const Name& type) {
    for (const auto& entity : GetGame().GetEntities()) {
        // An entity marked for destruction may still be listed, but counts as gone.
        if (entity->type == type && !entity->destroy) return entity.get();
    }
    return nullptr;
}

Animal& World::FindAnimal(const Name& type) {
    Entity* entity = Find(type);
    Require(entity != nullptr, "there is no {}", type.Text());
    return dynamic_cast<Animal&>(*entity);
}

int World::Count(const Name& type) {
    const auto matches = [&](const auto& entity) { return entity->type == type && !entity->destroy; };
    return static_cast<int>(std::ranges::count_if(GetGame().GetEntities(), matches));
}

void World::SetHour(Hour hour) {
    // Both go together: the running hold reads the hour, and would set the clock back.
    heldHour.reset();
    clockHold.Cancel();
    GetGame().GetTimeOfDay().SetTime(hour);
}

void World::ClearWorld() {
    GetGame().EffectEntities([](Entity& entity) { entity.destroy = entity.instantDestroy = true; });
    // The entities are merely marked so far; the game needs a step to act on the marks.
    Step();
}

bool World::ComesToFeel(const Entity& entity, const Name& mood, float seconds) {
    return RunUntil(seconds, [&] { return entity.mood == mood; });
}

bool World::ComesToShow(const Entity& entity, const Name& animation, float seconds) {
    return RunUntil(seconds, [&] { return entity.sprite->AnimationName() == animation; });
}

void World::HoldHour(Hour hour) {
    SetHour(hour);
    // Set after SetHour, which clears it, and before keepHour, which reads it.
    heldHour = hour;
    keepHour();
}

void World::keepHour() {
    constexpr float forever = 1e9;
    const auto reset = [this](float) { GetGame().GetTimeOfDay().SetTime(*heldHour); };
    if (heldHour) clockHold = GetStage().scheduler.Animate(GetGame(), 0, forever, reset);
}

void World::LookAt(float x) {
    Camera& camera = GetGame().GetCamera();
    camera.Pan(1);
    camera.SetPosition({x, camera.GetCenter().y});
    camera.Update(0);
}

void World::OpenAllLevels() {
    GetGame().data.Unlock();
    GetGame().OpenEarnedLevels();
}

Vec2 World::OnScreen(Vec2 worldPoint) {
    return GetGame().gameGroup.LocalToContent(worldPoint);
}

// Left to its tutorial, the letter panel would open by itself and pause the world in mid-test.
void World::enter() {
    GoTo(scenes::game);
    dynamic_cast<LetterPanel&>(GetGame().GetMenu()).EndTutorial();
}

void World::SaveAndLoad() {
    enter();
    // Unlike LoadWorld, this carries a held hour over to the new game. With none held it does
    // nothing.
    keepHour();
}

std::string World::SavedWorld() {
    EXPECT_TRUE(statemanager::SaveGame(GetGame()));
    return GetContext().storage.Read(worldFile(), Folder::documents).value_or("");
}

void World::LoadWorld(std::string_view text) {
    // Left before the write, so that nothing saved on leaving can replace the new text.
    GetContext().scenes.Leave();
    GetContext().storage.Write(worldFile(), text);
    heldHour.reset();
    enter();
}

void World::SaveStrip(const std::filesystem::path& file, Entity& subject, int frames, float seconds, Vec2 size) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    Bitmap strip{width * frames, height, std::vector<Pixel>(static_cast<std::size_t>(width) * frames * height)};
    const Ref<> followed = subject;
    Vec2 centre = subject.Position();
    for (int frame = 0; frame < frames; ++frame, Run(seconds)) {
        // Should the entity vanish between pictures, the strip stays on the place where it was
        // last seen.
        if (followed) centre = followed->Position();
        LookAt(centre.x);
        const Bitmap screen = Capture();
        const Viewport& viewport = GetStage().viewport;
        // From stage units to pixels: with 2 pixels per unit and the top at 0, a subject at (500,
        // 400) is at pixel (1000, 800), and a 320 by 300 picture starts at (840, 650).
        const Vec2 corner = (OnScreen(centre) - Vec2{0, viewport.Top()}) * viewport.pixelsPerUnit - size / 2;
        // Near an edge the subject moves off centre instead. The picture must fit into the screen.
        const int left = std::clamp(static_cast<int>(corner.x), 0, screen.width - width);
        const int top = std::clamp(static_cast<int>(corner.y), 0, screen.height - height);
        // A row of the strip holds that row of every frame. With 3 frames 320 wide, pixel (5, 2)
        // of frame 1 has index (2 * 3 + 1) * 320 + 5 = 2245.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                strip.pixels[(y * frames + frame) * width + x] = screen.At(left + x, top + y);
        }
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(strip.SavePng(file)) << file;
}

}  // namespace qalam
