#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "game/Climbable.h"

namespace qalam {

class Environment;
class Game;
class Ground;
class Group;
class Perch;
class RiverWater;
class Vine;

/// The fixed part of the world, and the lists of everything in it that can be perched on or climbed.
class Level {
public:
    /// The pieces take the ids from 1 to this, in the same order on every visit: saved references rely on it.
    static constexpr int lastPieceId = 108;

    explicit Level(Game& game);
    ~Level();

    void Initialize();
    void Update(float dt, float wind);
    void SetTint(Color tint);
    /// Puts the ground behind the entities and the river's water in front of them.
    void toBack();

    /// Moves the right wall to the end of that level. The open world never shrinks.
    void SetMaxLevel(int level);
    float GetMaxX() const;

    /// A piece of the ground or a home perch.
    Entity* GetEntity(int id) const;
    /// Lifts the whole ground strip that far above its place; 0 puts it back.
    void LiftGround(float height);
    float GroundLift() const { return groundLift; }

    void AddPerch(Perch& perch) { perches.push_back(&perch); }
    void RemovePerch(const Perch& perch) { std::erase(perches, &perch); }
    /// Nearest in x alone, of those that are low enough for the screen to show what hangs under them.
    Perch* FindNearestPerch(float x) const;

    void AddClimbable(std::unique_ptr<Climbable> graph) { climbables.push_back(std::move(graph)); }
    void RemoveClimbable(const Name& name);
    Climbable* GetClimbable(const Name& name) const;
    std::span<const std::unique_ptr<Climbable>> Climbables() const { return climbables; }

private:
    template <class Piece, class... Arguments>
    Piece& add(Group& group, Arguments&&... arguments);
    template <class Piece, class... Arguments>
    Piece& addSolid(Arguments&&... arguments);
    void addOuterWalls();
    void addGround();
    float addRiver(std::string_view image, float x);
    void addScenery();
    void addHomePerches();

    Game& game;
    std::vector<std::unique_ptr<Environment>> pieces;
    std::vector<Ground*> ground;
    std::vector<Vine*> vines;
    Environment* movableWall = nullptr;
    RiverWater* riverWater = nullptr;
    std::vector<Perch*> perches;
    std::vector<std::unique_ptr<Climbable>> climbables;
    int maxLevel = 1;
    float groundLift = 0;
};

}  // namespace qalam
