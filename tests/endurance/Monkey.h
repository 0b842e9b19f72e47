#pragma once

#include "menu/recognizer/GlyphTemplates.h"
#include "support/Inspector.h"
#include "support/WorldFixture.h"

namespace qalam {

/// Plays as no child would: anything at any moment, on every screen. The same seed makes the same moves.
class Monkey {
public:
    Monkey(World& world, std::uint64_t seed);

    void Play(float seconds);
    /// Drops that many things of the catalogue beside each other; every type comes up before any comes twice.
    void Crowd(int count);

private:
    struct Move {
        void (Monkey::*make)();
        int weight;
    };

    void makeOneOf(std::span<const Move> moves);
    void checkFocus();

    void wait();
    void tapAnywhere();
    void holdAnywhere();
    void dragAnywhere();
    void pressKey();
    void suspend();
    void resize();
    void relaunch();

    void choosePlayer();
    void holdPlayer();

    void earn();
    void addNeighbour();
    void tapEntity();
    void dragBlock();
    void trashBlock();
    void takeAway();
    void travel();
    void changeHour();
    void openLesson();
    void reenter();
    void walkAway();

    void traceLetter();
    void scribble();
    void leaveLesson();

    /// One touch through the points, which something may interrupt.
    void stroke(std::span<const Vec2> points, int longestPause);
    void drag(Vec2 from, Vec2 to);
    void tap(Vec2 point);
    void spawn(const SpawnOptions& options);
    const Name& nextType();
    /// Null when there is none.
    Entity* lookAtAny(bool (*suits)(const Entity&));
    Vec2 anywhere();
    Vec2 nearGround(float x);
    bool oneIn(int chances) { return random.Int(1, chances) == 1; }

    World& world;
    Random random;
    Inspector inspector{world};
    GlyphTemplates glyphs{world.GetContext().storage};
    std::vector<Name> unspawned;
    std::size_t openedSlot = 0;
};

}  // namespace qalam
