#pragma once

#include "game/Climbable.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// Gets onto a tree or a ladder that the animal walks past, wanders along its graph and gets off at an exit.
class Climber final : public Behaviour {
public:
    static constexpr Priority priority = 10;

    explicit Climber(Animal& animal) : animal(animal) {}

    /// Lets go and falls.
    void StopClimbing();

    Flow Run(Step step) override;
    void Persist(Archive& archive) override;
    void Loaded() override;

private:
    struct Move {
        Vec2 from;
        Vec2 to;
        float fromRotation;
        float toRotation;
        float totalTime;
        float time = 0;
    };

    void FindClimbable();
    void getOn(Climbable& graph);
    /// Chooses the next node.
    void Climb();
    void startMove();
    void DoClimbTransition(float dt);
    void arrive();

    Animal& animal;
    Handle<Climbable> climbing;
    std::optional<Move> climbMove;
    /// Empty while it is not on a graph.
    Name climbingName;
    /// It never gets on the same graph twice in a row.
    Name lastClimbing;
    int climbingNode = 0;
    int climbingNextNode = 0;
    int climbingLastNode = 0;
};

}  // namespace qalam
