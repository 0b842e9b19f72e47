#pragma once

#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/entities/Animal.h"
#include "support/Harness.h"

namespace qalam {

/// A player's world with nothing in it, at a standstill of eight in the morning, for scenes played through the real
/// engine.
class World : public Harness {
public:
    /// The view's centre when the world opens.
    static constexpr float centreX = 1024;
    static constexpr Vec2 midAir{centreX, 384};
    /// The scorpion is up, and everyone else is not yet in bed.
    static constexpr Hour dusk = 20.5F;
    /// Where the bin for blocks stands on the screen.
    static constexpr Vec2 bin{849, 70};

    explicit World(const Options& options = {});

    Game& GetGame();
    /// Spawns it standing on the ground, looking right (1) or left (-1).
    Entity& Put(const Name& type, float x, int lookDirection = 1);
    Entity& PutAt(const Name& type, Vec2 position, int lookDirection = 1);
    /// It sets off at full speed.
    Animal& PutAnimal(const Name& type, float x, int lookDirection = 1);
    /// Spawns it as a traced letter does, and touches it if it waits for that.
    Entity& Earn(const Name& type);

    /// The first of that type; null when there is none.
    Entity* Find(const Name& type);
    /// There must be one.
    Animal& FindAnimal(const Name& type);
    int Count(const Name& type);
    /// Removes every entity at once.
    void ClearWorld();

    /// Runs until it is in that mood; false if that takes longer than `seconds`.
    bool ComesToFeel(const Entity& entity, const Name& mood, float seconds);
    /// The same for the animation that it plays.
    bool ComesToShow(const Entity& entity, const Name& animation, float seconds);

    /// Sets the clock and keeps it there, so that nobody nods off in mid-test.
    void HoldHour(Hour hour);
    /// Sets the clock and lets it run.
    void SetHour(Hour hour);
    void LookAt(float x);
    void OpenAllLevels();
    Vec2 OnScreen(Vec2 worldPoint);
    /// With a real touch.
    void TapOn(const Entity& entity) { Tap(OnScreen(entity.Position())); }

    /// Leaves the world and enters it again. Every reference to an entity is stale afterwards: `Find` it again.
    void SaveAndLoad();
    /// The text of the world's save, as it would be written now.
    std::string SavedWorld();
    /// Starts afresh on that text as the world's save.
    void LoadWorld(std::string_view text);

    /// Runs on while taking `frames` pictures `seconds` apart around an entity, and saves them side by side as a PNG.
    /// A relative path starts from the folder that the tests run in: `build/release/tests` under ctest.
    void SaveStrip(const std::filesystem::path& file, Entity& subject, int frames, float seconds,
                   Vec2 size = {320, 300});

private:
    void enter();
    void keepHour();

    std::optional<Hour> heldHour;
    Ticket clockHold;
};

/// The base of a test suite that plays in a `World`.
class WorldFixture : public testing::Test, public World {
public:
    using World::Run;
};

/// The same for a suite that is played once for each seed that it is instantiated with.
class SeededWorldFixture : public testing::TestWithParam<int>, public World {
public:
    using World::Run;

    SeededWorldFixture() : World({.seed = static_cast<std::uint64_t>(GetParam())}) {}
};

}  // namespace qalam
