/*
 * Plays the game at random, with touches and keys as well as direct changes such as spawning,
 * moving the hour and relaunching. Play picks a list of weighted moves that suits the current
 * scene, makeOneOf draws one of them, and the focus is checked before the next. Taps, holds and
 * drags all end in stroke, which lets the inspector step the game between touches. New entities
 * pass through spawn, which thins out the crowd once it is too large.
 */
#include "endurance/Monkey.h"

#include "game/Camera.h"
#include "game/Level.h"
#include "mainmenu/MainMenuLayout.h"
#include "support/ChildHand.h"

namespace qalam {
namespace {

constexpr std::size_t largestCrowd = 45;
constexpr Vec2 screens[] = {{1024, 768}, {1600, 720}, {1280, 720}, {2048, 1536}, {300, 900}, {4000, 200}};
constexpr Name keys[] = {"escape", "back", "space", "a"};

bool isAnything(const Entity&) {
    return true;
}

bool hasBody(const Entity& entity) {
    return entity.body != nullptr;
}

bool isPickable(const Entity& entity) {
    return entity.data.pickable;
}

}  // namespace

// The seed is inverted so that a world or a generator given the same number does not draw the same
// sequence as the monkey.
Monkey::Monkey(World& world, std::uint64_t seed) : world(world), random(~seed) {
    world.SetHour(random.Real(1, hoursInDay));
}

void Monkey::Play(float seconds) {
    // Weights count only in relation to their own list: these add up to 60, so a tap is half of
    // all draws.
    static constexpr Move onAnyScreen[] = {
        {&Monkey::tapAnywhere, 30}, {&Monkey::dragAnywhere, 20}, {&Monkey::holdAnywhere, 4},
        {&Monkey::pressKey, 3},     {&Monkey::suspend, 2},       {&Monkey::resize, 1},
    };
    static constexpr Move inMainMenu[] = {{&Monkey::choosePlayer, 3}, {&Monkey::holdPlayer, 1}};
    static constexpr Move inStatistics[] = {{&Monkey::pressKey, 1}};
    static constexpr Move inLesson[] = {
        {&Monkey::traceLetter, 4}, {&Monkey::scribble, 2}, {&Monkey::leaveLesson, 1}, {&Monkey::wait, 1}};
    static constexpr Move inWorld[] = {
        {&Monkey::wait, 80},      {&Monkey::addNeighbour, 90}, {&Monkey::earn, 40},     {&Monkey::tapEntity, 60},
        {&Monkey::dragBlock, 50}, {&Monkey::trashBlock, 12},   {&Monkey::takeAway, 12}, {&Monkey::travel, 4},
        {&Monkey::changeHour, 4}, {&Monkey::openLesson, 5},    {&Monkey::reenter, 3},   {&Monkey::relaunch, 1},
        {&Monkey::walkAway, 1},
    };

    // The time is checked only between moves, so a long move may run past the end.
    for (const double end = inspector.Seconds() + seconds; inspector.Seconds() < end;) {
        // Looked up anew each round, since the last move may have left the scene or relaunched the
        // game.
        GameScene* scene = CurrentGameScene(world);
        if (oneIn(scene ? 5 : 2)) {
            makeOneOf(onAnyScreen);
        } else if (scene) {
            scene->GetGame().Paused() ? makeOneOf(inLesson) : makeOneOf(inWorld);
        } else {
            world.CurrentScene() == scenes::mainmenu ? makeOneOf(inMainMenu) : makeOneOf(inStatistics);
        }
        checkFocus();
        // Zero updates are possible, so two moves can fall into the same one.
        inspector.Step(random.Int(0, 5));
    }
}

void Monkey::Crowd(int count) {
    for (int i = 0; i < count; ++i) addNeighbour();
}

// With weights 3 and 1 the draw is 1 to 4. A draw of 3 falls to 0 at the first move and takes it;
// a draw of 4 leaves 1 there and reaches 0 at the second.
void Monkey::makeOneOf(std::span<const Move> moves) {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    int draw = random.Int(1, total);
    for (const Move& move : moves) {
        if ((draw -= move.weight) <= 0) return (this->*move.make)();
    }
}

// The main menu's pop-ups hold the focus until a tap closes them.
void Monkey::checkFocus() {
    if (world.CurrentScene() == scenes::mainmenu && world.GetStage().touches.Focus()) {
        // Two times in three the pop-up stays open, so that the next moves meet it too. Otherwise
        // two taps, a second apart, must be enough to free the focus.
        if (!oneIn(3)) return;
        for (int popUps = 0; popUps < 2; ++popUps) {
            inspector.Step(updatesPerSecond);
            world.Tap({1, contentHeight / 2});
        }
        inspector.Step(updatesPerSecond);
    }
    inspector.CheckFocusIsFree();
}

void Monkey::wait() {
    inspector.Step(random.Int(1, (oneIn(20) ? 15 : 2) * updatesPerSecond));
}

// Long enough for every act to end, and for whatever never ends to show.
void Monkey::walkAway() {
    // This move is listed for the world only, where Play has already found a game scene.
    CurrentGameScene(world)->GetPanel().EndTutorial();
    inspector.Step(random.Int(1, 3) * static_cast<int>(Inspector::longestAct) * updatesPerSecond);
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::holdAnywhere() {
    // Three equal points make two pauses of up to two seconds each, so a hold lasts from nothing
    // to four seconds.
    stroke(std::vector(3, anywhere()), 2 * updatesPerSecond);
}

void Monkey::dragAnywhere() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and one seed should give one drag.
    const Vec2 from = anywhere();
    drag(from, anywhere());
}

void Monkey::pressKey() {
    world.PressKey(random.Pick(keys));
}

void Monkey::suspend() {
    world.GetApp().OnSystem(SystemEvent::suspend);
    world.GetApp().OnSystem(SystemEvent::resume);
}

void Monkey::resize() {
    world.GetApp().OnResize(Viewport::ForScreen(random.Pick(screens)));
}

void Monkey::relaunch() {
    // One relaunch in three comes without the exit event, as when the game is killed.
    if (!oneIn(3)) world.GetApp().OnSystem(SystemEvent::exit);
    world.Relaunch();
    world.GetApp().Start();
}

// Mostly the first, so that one world grows old.
void Monkey::choosePlayer() {
    tap(MainMenuLayout(world.GetStage().viewport).Player(oneIn(4) ? random.Int(1, playerCount) : 1).Centre());
}

void Monkey::holdPlayer() {
    const Rect button = MainMenuLayout(world.GetStage().viewport).Player(random.Int(1, playerCount));
    stroke(std::vector(3, button.Centre()), 3 * updatesPerSecond);
    const Rect around = button.Grown(button.w / 2);
    for (int taps = 3; taps > 0; --taps)
        tap({random.Real(around.x, around.Right()), random.Real(around.y, around.Bottom())});
}

void Monkey::earn() {
    spawn({.byPlayer = true});
}

void Monkey::addNeighbour() {
    // Most newcomers land within 250 of something that has a body, so that they meet. Without such
    // a host they land around the middle of the camera's view.
    const Entity* host = oneIn(8) ? nullptr : lookAtAny(hasBody);
    const float x = host ? host->X() : world.GetGame().GetCamera().GetCenter().x;
    spawn({.at = nearGround(x + random.Real(-250, 250)), .byPlayer = oneIn(4)});
}

void Monkey::tapEntity() {
    const Entity* entity = lookAtAny(isAnything);
    if (entity && entity->object) tap(entity->object->ContentPosition());
}

void Monkey::dragBlock() {
    const Entity* other = lookAtAny(hasBody);
    const Vec2 beside = other ? other->Position() + Vec2{random.Real(-80, 80), random.Real(-120, 20)} : Vec2{};
    // This second look may move the camera, so whether the drop point is visible, and where it
    // lies on the screen, is worked out only afterwards.
    const Entity* block = lookAtAny(isPickable);
    if (!block) return;
    const bool isInReach = other && world.GetGame().IsVisible(beside) && !oneIn(4);
    drag(block->object->ContentPosition(), isInReach ? world.OnScreen(beside) : anywhere());
}

void Monkey::trashBlock() {
    const Vec2 bin{contentWidth - 175, world.GetStage().viewport.Top() + 70};
    if (const Entity* block = lookAtAny(isPickable)) drag(block->object->ContentPosition(), bin);
}

// Any animal may starve or be eaten in the middle of anything.
void Monkey::takeAway() {
    const Game::Entities& entities = world.GetGame().GetEntities();
    if (!entities.empty()) random.Pick(entities)->destroy = true;
}

// The walls, the trees, the river and the mountain are where things go wrong.
void Monkey::travel() {
    static constexpr float places[] = {300, 3900, 4096, 8192, 9500, 10240, 11800, 15400, worldWidth};
    // While levels are still closed, nearGround keeps the newcomers short of the open part's end,
    // however far away the chosen place is.
    if (oneIn(3)) world.OpenAllLevels();
    world.LookAt(oneIn(4) ? random.Real(0, worldWidth) : random.Pick(places));
    for (int i = 0; i < 6; ++i)
        spawn({.at = nearGround(world.GetGame().GetCamera().GetCenter().x + random.Real(-450, 450))});
}

void Monkey::changeHour() {
    world.SetHour(random.Real(1, hoursInDay));
}

void Monkey::openLesson() {
    const Rect visible = world.GetStage().viewport.visible;
    // Remembered for traceLetter, which has to draw the letter of the offer tapped here.
    openedSlot = random.Int(0, UserData::offerCount - 1);
    // The offers divide the visible height evenly: three of them would lie at a quarter, a half
    // and three quarters of it.
    tap({65, visible.y + visible.h * static_cast<float>(openedSlot + 1) / (UserData::offerCount + 1)});
    inspector.Step(random.Int(0, updatesPerSecond));
}

void Monkey::reenter() {
    world.GoTo(scenes::game, {.player = world.GetGame().data.CurrentPlayer()});
}

// A panel that opened by itself teaches the first offer.
void Monkey::traceLetter() {
    const LetterProgress& letter = *world.GetGame().GetMenu().GetIconList()[oneIn(4) ? 0 : openedSlot].letter;
    const Glyph& glyph = glyphs.Find(letter.name, letter.variation);
    for (const auto& points : ChildHandwriting(glyph, world.GetStage().viewport, random)) stroke(points, 1);
}

void Monkey::scribble() {
    stroke(Scribble(world.GetStage().viewport, random), 1);
}

void Monkey::leaveLesson() {
    tap({950, contentHeight / 2});
}

// Needs at least one point. The touch begins at the first, rests for up to longestPause updates
// before each later one, and ends or is cancelled at the last.
void Monkey::stroke(std::span<const Vec2> points, int longestPause) {
    static constexpr Move interruptions[] = {
        {&Monkey::tapAnywhere, 4}, {&Monkey::suspend, 2}, {&Monkey::pressKey, 1}, {&Monkey::resize, 1}};
    // Zero matches no index, so it means no interruption. An interrupting tap is a whole stroke of
    // its own, made while this touch is still down.
    const int interruptedAt = oneIn(40) ? random.Int(1, static_cast<int>(points.size())) : 0;
    world.Touch(TouchPhase::began, points.front());
    for (int i = 1; i < std::ssize(points); ++i) {
        inspector.Step(random.Int(0, longestPause));
        if (i == interruptedAt) makeOneOf(interruptions);
        world.Touch(TouchPhase::moved, points[i]);
    }
    world.Touch(oneIn(20) ? TouchPhase::cancelled : TouchPhase::ended, points.back());
}

void Monkey::drag(Vec2 from, Vec2 to) {
    const int steps = random.Int(1, 12);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    // The end point is given twice, so the finger can rest there before it lifts. Two steps give
    // the start, the middle, the end and the end again.
    points.push_back(to);
    stroke(points, oneIn(10) ? updatesPerSecond / 2 : 4);
}

void Monkey::tap(Vec2 point) {
    stroke(std::array{point, point}, 3);
}

void Monkey::spawn(const SpawnOptions& options) {
    Game& game = world.GetGame();
    // Waiting blocks count towards the limit, but takeAway picks only among the entities. Both
    // calls may pick the same one, so the limit is a rough one.
    if (game.GetEntities().size() + game.WaitingBlocks().size() >= largestCrowd) {
        takeAway();
        takeAway();
    }
    Entity& entity = game.Spawn(game.CreateEntity(nextType()), options);
    if (!oneIn(10)) game.Activate(entity);
}

const Name& Monkey::nextType() {
    const BlockTypes& catalogue = world.GetContext().blockTypes;
    // Refilled only when empty, so every type in the catalogue turns up once, in random order,
    // before any turns up again.
    if (unspawned.empty()) {
        for (const BlockType& record : catalogue.List()) unspawned.push_back(record.type);
    }
    std::swap(random.Pick(unspawned), unspawned.back());
    // Refers to the catalogue's own name, because the element in the list is gone after pop_back.
    const Name& type = catalogue.Get(unspawned.back()).type;
    unspawned.pop_back();
    return type;
}

// Returns null when nothing suits. Otherwise it may move the camera to bring the chosen entity
// into view, so screen positions taken before the call may no longer hold. Entities without a body
// are chosen without moving it.
Entity* Monkey::lookAtAny(bool (*suits)(const Entity&)) {
    const Game& game = world.GetGame();
    std::vector<Entity*> candidates;
    for (const Game::Entities* list : {&game.GetEntities(), &game.WaitingBlocks()}) {
        for (const auto& entity : *list) {
            if (suits(*entity)) candidates.push_back(entity.get());
        }
    }
    Entity* chosen = candidates.empty() ? nullptr : random.Pick(candidates);
    if (chosen && chosen->body && !game.IsVisible(chosen->Position())) world.LookAt(chosen->X());
    return chosen;
}

// A mouse can be dragged out of the window.
Vec2 Monkey::anywhere() {
    const Rect area = world.GetStage().viewport.visible.Grown(oneIn(8) ? 300 : 0);
    return {random.Real(area.x, area.Right()), random.Real(area.y, area.Bottom())};
}

Vec2 Monkey::nearGround(float x) {
    // Heights are subtracted because y grows downwards: the point lies 80 to 250 above the ground,
    // and away from both ends of the open level.
    return {std::clamp(x, 350.0F, world.GetGame().GetLevel().GetMaxX() - 250), groundY - random.Real(80, 250)};
}

}  // namespace qalam
