/*
 * Moves an animal along a climbable's graph, node by node, by setting its position while its body
 * is kinematic. Run finds a graph, lets Climb choose the next node, startMove plan the way there
 * and DoClimbTransition follow it; arrive then makes the way free for the next choice. While
 * climbing, Run holds back later behaviours. StopClimbing gives the body back to physics.
 */
#include "game/behaviour/Climber.h"

#include "game/Game.h"
#include "game/Level.h"
#include "game/entities/Animal.h"

namespace qalam {
namespace {

constexpr int noNode = 0;
constexpr float carrierSlack = 15;
// It turns during the first third of a move.
constexpr float turningRate = 3;

}  // namespace

Flow Climber::Run(Step step) {
    if (climbingName.Empty() && !animal.persistent.IsClimbing && !animal.carrier) FindClimbable();
    if (!climbing || animal.carrier) StopClimbing();
    if (climbing && climbingNextNode == noNode) Climb();
    // Asked again because Climb lets go when no way is wide enough.
    if (!climbing) return Flow::next;
    animal.mood = moods::climbing;
    animal.persistent.IsClimbing = true;
    if (climbMove) {
        DoClimbTransition(step.dt);
    } else {
        startMove();
    }
    return Flow::hold;
}

void Climber::FindClimbable() {
    for (const auto& graph : animal.game.GetLevel().Climbables()) {
        // The graph it was on last is skipped, or it would climb straight back on after getting
        // off.
        const auto exit = graph->name != lastClimbing ? graph->ClosestGround(animal.Position()) : std::nullopt;
        if (!exit) continue;
        climbingNode = *exit;
        return getOn(*graph);
    }
}

void Climber::getOn(Climbable& graph) {
    climbing = graph;
    lastClimbing = climbingName = graph.name;
    animal.persistent.IsClimbing = true;
    animal.body->SetType(BodyType::kinematic);
    animal.body->Stop();
}

// It turns back only at a leaf, or when there is no other way that it fits through.
void Climber::Climb() {
    const Climbable::Node& node = climbing->GetNode(climbingNode);
    std::vector<int> ways;
    for (const Climbable::Link& link : node.links) {
        if (link.sizeLimit >= animal.Radius()) ways.push_back(link.to);
    }
    // With ways 2 and 5 and last node 2, only 5 remains. If 2 is the only way, it stays and the
    // animal turns back.
    if (ways.size() > 1 && node.type != Climbable::NodeType::leaf) std::erase(ways, climbingLastNode);
    if (ways.empty()) return StopClimbing();
    climbingNextNode = animal.random.Pick(ways);
}

void Climber::startMove() {
    const Vec2 to = climbing->GetNodePosition(climbingNextNode);
    const Vec2 way = to - animal.Position();
    const float rotation = animal.object->Rotation();
    // Takes the shorter way round: from 10 to 350 degrees gives 520, wrapped to 160, less 180, so
    // a turn of -20 rather than 340.
    const float turn = animal.data.climbingRotation ? Modulo(Degrees(way.Angle()) - rotation + 180, 360) - 180 : 0;
    climbMove =
        Move{animal.Position(), to, rotation, rotation + turn, way.Length() / animal.data.climbingSpeed.value()};
}

void Climber::DoClimbTransition(float dt) {
    Move& move = *climbMove;
    if ((move.time += dt) >= move.totalTime) return arrive();
    // The goal was fixed when the move began. If the node has since shifted by more than the
    // slack, the animal lets go.
    if ((climbing->GetNodePosition(climbingNextNode) - move.to).Length() > carrierSlack) return StopClimbing();
    const float done = move.time / move.totalTime;
    animal.body->Stop();
    animal.object->SetPosition(Lerp(move.from, move.to, done));
    animal.object->SetRotation(std::lerp(move.fromRotation, move.toRotation, std::min(1.0F, turningRate * done)));
}

void Climber::arrive() {
    climbMove.reset();
    // Shifts the nodes along: from node 3 with next 5, last becomes 3, current 5 and next noNode,
    // which makes Run choose again.
    climbingLastNode = std::exchange(climbingNode, std::exchange(climbingNextNode, noNode));
    if (climbing->GetNode(climbingNode).type == Climbable::NodeType::exit) StopClimbing();
}

void Climber::StopClimbing() {
    // Run calls this in every update off a graph. Without this return it would keep resetting the
    // animal's mood and body type.
    if (std::exchange(climbingName, {}).Empty()) return;
    climbing.Reset();
    climbMove.reset();
    climbingNextNode = noNode;
    animal.persistent.IsClimbing = false;
    animal.mood = moods::normal;
    animal.body->SetType(BodyType::dynamic);
}

void Climber::Persist(Archive& archive) {
    constexpr int mostNodes = 100;
    archive("climbingName", climbingName);
    archive("lastClimbing", lastClimbing);
    archive("climbingNode", climbingNode, noNode, mostNodes);
    archive("climbingNextNode", climbingNextNode, noNode, mostNodes);
    archive("climbingLastNode", climbingLastNode, noNode, mostNodes);
}

void Climber::Loaded() {
    Climbable* graph = animal.game.GetLevel().GetClimbable(climbingName);
    const bool fits =
        graph && graph->HasNode(climbingNode) && (climbingNextNode == noNode || graph->HasNode(climbingNextNode));
    // The move itself is not saved; Run plans a new one from where the animal is to the saved next
    // node.
    if (fits) return getOn(*graph);
    StopClimbing();
    // StopClimbing returns early when the name is empty, so a stale next node is cleared here.
    climbingNextNode = noNode;
}

}  // namespace qalam
