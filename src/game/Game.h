#pragma once

#include <unordered_map>

#include "engine/display/Group.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Context.h"
#include "game/World.h"
#include "libs/SoundWorld.h"

namespace qalam {

class Animal;
class Background;
class Camera;
class Dragging;
class Entity;
class Level;
class Menu;
class Particles;
class TimeOfDay;
class UI;
class UserData;
struct WorldMemory;

/// Where and how a new entity enters the world.
struct SpawnOptions {
    /// By default the camera's centre, plus the record's offset.
    std::optional<Vec2> at;
    /// The child has just earned it.
    bool byPlayer = false;
    /// Keeps the pen from suggesting another letter.
    bool quiet = false;
};

/// One player's world for the length of one visit: its entities, its frame loop and the services that entities call.
class Game final : public Trackable, public SoundWorld {
public:
    using Entities = std::vector<std::unique_ptr<Entity>>;

    Game(Context& context, UserData& data, WorldMemory& memory, Group& view);
    ~Game();

    void Enter(Menu& letterPanel);
    /// Places and tints everything, so that the first picture of a visit is already right.
    void ShowLoadedWorld();
    /// `time` is in seconds.
    void Update(double time);
    /// The visit is about to be saved for the last time.
    void Exiting();
    /// Silences the world and takes it apart. Only the destructor may follow.
    void Exit();

    void Pause() { paused = true; }
    void Play() { paused = false; }
    bool Paused() const { return paused; }
    void MenuOpening();
    void MenuClosing();

    /// Without an id it takes the next one. `Spawn` puts it into the world.
    std::unique_ptr<Entity> CreateEntity(const Name& type, std::optional<int> id = {});
    Entity& Spawn(std::unique_ptr<Entity> entity, const SpawnOptions& options = {});
    /// Fills a new world with a few animals and blocks.
    void AutoSpawn();
    /// Makes an earned block that waits for its first touch part of the world.
    void Activate(Entity& entity);
    int NextId() { return ++lastId; }
    void OrganizeEntities();
    /// Widens the world to the levels that the player's records have opened.
    void OpenEarnedLevels();

    const Entities& GetEntities() const { return entities; }
    const Entities& WaitingBlocks() const { return waiting; }
    /// A listed entity, a piece of the ground or a home perch.
    Entity* FindEntity(int id) const;
    void EffectEntities(const std::function<void(Entity&)>& effect);
    void EffectAnimals(const std::function<void(Animal&)>& effect);
    /// With `stop`, they also stand still for an update.
    void FrightenAnimals(bool stop = false);
    void EmitSound(Name sound, Vec2 position) override;
    bool IsVisible(Vec2 position) const override;

    void GoToNight();
    void GoToDay();
    void GoToTime(Hour hour);
    void SetNextMoonPhase(int phase);
    void SetWeather(const Name& name);
    const Name& GetWeather() const;
    /// The y of the world at the top of the screen: 0, unless a wide screen cuts off the sky.
    float SkyTop() const;
    /// The x at which the open levels end.
    float RightEdge() const { return levelWidth * static_cast<float>(maxLevel); }

    Level& GetLevel() const { return *level; }
    Camera& GetCamera() const { return *camera; }
    Background& GetBackground() const { return *background; }
    Particles& GetParticles() const { return *particles; }
    TimeOfDay& GetTimeOfDay() const { return *timeOfDay; }
    UI& GetUI() const { return *ui; }
    Menu& GetMenu() const { return *menu; }

    Context& context;
    UserData& data;
    WorldMemory& memory;
    PhysicsWorld physics;

    // Back to front. The three in the middle move with the camera.
    Group& view;
    Group& skyGroup = view.Add<Group>();
    Group& backLevelGroup = view.Add<Group>();
    Group& gameGroup = view.Add<Group>();
    Group& frontLevelGroup = view.Add<Group>();
    Group& frontEnvironmentGroup = view.Add<Group>();
    Group& uiGroup = view.Add<Group>();

    /// The number of open levels.
    int maxLevel = 1;
    /// The level that the last load found; it is saved again as it was.
    int currentLevel = 1;
    bool exiting = false;

private:
    void introducePen();
    void restartAdvertCountdown();
    void countDownToAdvert(float dt);
    void updateWorld(float dt);
    void tintScenery();
    void remindToDrawMore(float dt);
    void updateEntities(Step step);
    void remove(std::size_t index);
    bool unlockLevels();
    bool toggleHybridDraw();

    void display(Entity& entity, bool byPlayer);
    void placeEffect(Entity& effect, Vec2 point);
    void placePickable(std::unique_ptr<Entity> block, Vec2 point, bool byPlayer);
    void placeBodied(Entity& entity, Vec2 point, bool byPlayer);
    Entity& enlist(std::unique_ptr<Entity> entity);

    Menu* menu = nullptr;
    int lastId = 0;
    std::unique_ptr<Level> level;
    std::unique_ptr<TimeOfDay> timeOfDay;
    std::unique_ptr<Background> background;
    std::unique_ptr<Particles> particles;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<UI> ui;
    std::unique_ptr<Dragging> dragging;
    /// The outlines of the bodies, while the developer has them on.
    Owned<DisplayObject> hybridDraw;

    Entities entities;
    /// Earned blocks that have not been touched yet. Opening the panel activates only the latest.
    Entities waiting;
    Handle<Entity> addedBlock;
    std::unordered_map<int, Entity*> entitiesById;

    bool hasStarted = false;
    bool paused = false;
    bool isMenuClosed = true;
    float drawMorePlayed = 0;
    float advertCountdown = 0;
};

}  // namespace qalam
