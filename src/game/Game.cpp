/*
 * Runs the frame loop of a visit and owns the parts it steps: level, clock, background, particles,
 * camera, interface and dragging. The constructor builds these parts, Enter ties them to the
 * letter panel and initializes them, and Update then advances them in fixed steps. Entities live
 * in one list with an index by id; spawning appends to the list, while removal happens in the
 * update loop or on exit. Setting an entity's `destroy` flag makes the loop take it out at its
 * next turn.
 */
#include "game/Game.h"

#include "engine/display/Stage.h"
#include "engine/physics/PhysicsDebugView.h"
#include "game/Background.h"
#include "game/Camera.h"
#include "game/Dragging.h"
#include "game/Level.h"
#include "game/Menu.h"
#include "game/Particles.h"
#include "game/TimeOfDay.h"
#include "game/UI.h"
#include "game/entities/Animal.h"
#include "game/strays.h"
#include "libs/Adverts.h"
#include "libs/SoundPlayer.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr float reminderInterval = 60;
// Half the side of the square in which a sound is heard, not a radius.
constexpr float hearingDistance = 300;
constexpr int shortestAdvertGap = 120;
constexpr int longestAdvertGap = 420;
constexpr Hour morning = 5;
constexpr Hour nightfall = 21;

}  // namespace

// The parts receive a Game that is still under construction. Members are built in the order of the
// header, so the display groups already exist here, but a part built early must not use a later
// one in its constructor.
Game::Game(Context& context, UserData& data, WorldMemory& memory, Group& view)
    : context(context),
      data(data),
      memory(memory),
      physics(context.physicsRecording),
      view(view),
      level(std::make_unique<Level>(*this)),
      timeOfDay(std::make_unique<TimeOfDay>(context.storage)),
      background(std::make_unique<Background>(*this)),
      particles(std::make_unique<Particles>(context.sprites)),
      camera(std::make_unique<Camera>(*this)),
      ui(std::make_unique<UI>(*this)),
      dragging(std::make_unique<Dragging>(*this)) {
    restartAdvertCountdown();
    context.adverts.SetUp(scenes::game, Guard([this] { restartAdvertCountdown(); }));
}

Game::~Game() {
    Exit();
}

void Game::Enter(Menu& letterPanel) {
    // Must be stored first, because the callbacks set up below reach the panel through `menu`,
    // which is null until now.
    menu = &letterPanel;
    introducePen();
    camera->Initialize();
    level->Initialize();
    ui->Initialize();
    ui->setOptionsCallbacks([this] { return menu->ToggleClickToSpawn(); }, [this] { return unlockLevels(); },
                            [this] { return toggleHybridDraw(); });
    SetWeather(weathers::clear);
    context.soundPlayer.SetGame(*this);
    context.soundPlayer.ForgetAmbience();
}

// On a player's first visit, the panel and the map appear only when the pen has finished introducing itself.
void Game::introducePen() {
    const auto show = Guard([this](bool instant) {
        if (exiting) return;
        menu->Display(instant);
        ui->Display();
    });
    data.PlayDialogueOnce(
        "ZK-33", [show] { show(true); }, [show](bool) { show(false); });
}

void Game::ShowLoadedWorld() {
    OrganizeEntities();
    camera->Update(0);
    background->Update(0);
    tintScenery();
}

void Game::Exiting() {
    if (addedBlock) Activate(*addedBlock);
}

void Game::Exit() {
    // Set before the entities go, since `remove` reads it to destroy them instantly. The exchange
    // also makes a second call, such as the destructor's after an explicit Exit, do nothing.
    if (std::exchange(exiting, true)) return;
    context.soundPlayer.Exit();
    context.adverts.ClearCache();
    while (!entities.empty()) remove(entities.size() - 1);
    waiting.clear();
}

void Game::MenuOpening() {
    if (addedBlock) Activate(*addedBlock);
    isMenuClosed = false;
    Pause();
}

void Game::MenuClosing() {
    Play();
    isMenuClosed = true;
}

// The first call merely marks the start. While paused, physics and the world stand still, but
// dragging, the interface, the advert countdown and the camera go on. The interface gets the real
// `time`; the rest advance by updateStep.
void Game::Update(double time) {
    if (!std::exchange(hasStarted, true)) return;
    if (!paused) physics.Update();
    dragging->Update(updateStep);
    ui->Update(time);
    countDownToAdvert(updateStep);
    camera->Update(updateStep);
    if (!paused) updateWorld(updateStep);
}

void Game::restartAdvertCountdown() {
    advertCountdown = context.random.Whole(shortestAdvertGap, longestAdvertGap);
}

// Runs while the panel is closed. Once the countdown reaches zero or less it stays there, so one
// advert is asked for per countdown, until the callback given to SetUp draws a new gap.
void Game::countDownToAdvert(float dt) {
    if (advertCountdown <= 0 || !isMenuClosed) return;
    advertCountdown -= dt;
    if (advertCountdown <= 0) context.adverts.Show();
}

// The clock moves first, so that the tint and the entities see the new hour. The level gets the
// wind that the background had before its own update.
void Game::updateWorld(float dt) {
    remindToDrawMore(dt);
    timeOfDay->Update(dt);
    level->Update(dt, background->CurrentWind());
    background->Update(dt);
    particles->Update(dt);
    tintScenery();
    updateEntities({dt, timeOfDay->currentTime, GetWeather()});
}

void Game::tintScenery() {
    background->SetTint(timeOfDay->Tint());
    level->SetTint(timeOfDay->Tint());
}

// Counts the time since the last spawn or reminder, as Spawn also sets the counter to 0.
void Game::remindToDrawMore(float dt) {
    if ((drawMorePlayed += dt) <= reminderInterval) return;
    drawMorePlayed = 0;
    context.soundPlayer.PlayDialogue("ZK-34");
}

// From last to first, so that what is spawned on the way waits for the next update.
void Game::updateEntities(Step step) {
    // The test comes before the decrement, so the unsigned index stops after 0 without wrapping
    // inside the loop. Removing an entry shifts the later ones, which have had their turn.
    // `entity` stays valid when Spawn grows the vector, because the vector holds pointers.
    for (std::size_t index = entities.size(); index-- > 0;) {
        Entity& entity = *entities[index];
        if (entity.destroy) {
            remove(index);
            continue;
        }
        if (entity.sprite) entity.sprite->SetTint(timeOfDay->Tint());
        RescueIfAstray(entity);
        entity.Update(step);
        if (auto child = entity.GetSpawned()) {
            // Read before the move: the order in which arguments are evaluated is not fixed, so
            // `child` could already be empty inside the call.
            const Vec2 point = child->spawnPoint;
            Spawn(std::move(child), {.at = point});
        }
    }
}

// Takes ownership out of the list first, so the entity outlives its own entries and is freed when
// this function ends. By the time Destroy runs, the list, the index and the dragging have let go
// of it.
void Game::remove(std::size_t index) {
    const std::unique_ptr<Entity> entity = std::move(entities[index]);
    entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(index));
    entitiesById.erase(entity->id);
    dragging->Forget(*entity);
    entity->Destroy(entity->instantDestroy || exiting);
}

bool Game::unlockLevels() {
    data.Unlock();
    OpenEarnedLevels();
    return true;
}

bool Game::toggleHybridDraw() {
    hybridDraw = hybridDraw ? Owned<DisplayObject>() : frontLevelGroup.Add<PhysicsDebugView>(physics);
    return static_cast<bool>(hybridDraw);
}

// Waiting blocks are listed in neither place, so they cannot be found until they are activated.
Entity* Game::FindEntity(int id) const {
    const auto listed = entitiesById.find(id);
    return listed != entitiesById.end() ? listed->second : level->GetEntity(id);
}

// The effect must not spawn or activate anything: growing the vector would invalidate this loop.
void Game::EffectEntities(const std::function<void(Entity&)>& effect) {
    for (const auto& entity : entities) effect(*entity);
}

void Game::EffectAnimals(const std::function<void(Animal&)>& effect) {
    for (const auto& entity : entities) {
        if (Animal* animal = Animal::From(*entity); animal && !animal->destroy) effect(*animal);
    }
}

void Game::FrightenAnimals(bool stop) {
    EffectAnimals([stop](Animal& animal) {
        animal.Frighten();
        // With `stop` false, `|=` keeps a stop that was already asked for.
        animal.AI.stop |= stop;
    });
}

// A sound at x 1000 reaches animals with x from 700 to 1300, and likewise in y. A corner of the
// square lies about 424 away, beyond hearingDistance.
void Game::EmitSound(Name sound, Vec2 position) {
    const Rect earshot = Rect::Around(position, {2 * hearingDistance, 2 * hearingDistance});
    const auto hear = [&](Animal& animal) {
        if (earshot.Contains(animal.Position())) animal.HearSound(sound, position);
    };
    EffectAnimals(std::ref(hear));
}

bool Game::IsVisible(Vec2 position) const {
    return camera->IsVisible(position.x);
}

float Game::SkyTop() const {
    return worldHeight - context.stage.viewport.Height();
}

void Game::GoToNight() {
    if (timeOfDay->IsDay()) GoToTime(nightfall);
}

// At 3 or 22 the target becomes 5; from 5 to 21 inclusive nothing changes.
void Game::GoToDay() {
    if (timeOfDay->currentTime < morning || timeOfDay->currentTime > nightfall) GoToTime(morning);
}

void Game::GoToTime(Hour hour) {
    timeOfDay->SetTargetTime(hour);
}

void Game::SetNextMoonPhase(int phase) {
    background->sky.nextMoonPhase = phase;
}

void Game::SetWeather(const Name& name) {
    background->SetWeather(name, false);
}

const Name& Game::GetWeather() const {
    return background->CurrentWeather();
}

}  // namespace qalam
