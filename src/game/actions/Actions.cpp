#include "game/actions/Actions.h"

#include "game/entities/Animal.h"

namespace qalam {
namespace {

constexpr float walkInterval = 0.1F;
/// Long enough for the turn to be seen through, and for a fleeing animal to get clear of what it fled.
constexpr float keepFrightTurnFor = 0.75F;
/// The least time between a turn and a turn in fright that takes it back.
constexpr float keepAnyTurnFor = 0.5F;

}  // namespace

void Actions::Walk(float dt) {
    if (!enabled) return;
    timeSinceLastWalk += dt;
    easeSprint(dt);
    const float sprint = animal.persistent.sprintBump;
    if (timeSinceLastWalk <= walkInterval || std::abs(animal.speed.x) >= maxSpeed * sprint || !animal.Ground()) return;
    const Vec2 push{animal.data.power.value_or(0) * sprint, -animal.data.bounce.value_or(0)};
    animal.body->ApplyImpulse(animal.Forward(push) * animal.mass);
    timeSinceLastWalk = 0;
}

void Actions::easeSprint(float dt) {
    constexpr float closeEnough = 0.05F;
    float& sprint = animal.persistent.sprintBump;
    sprint += (1 - sprint) * dt;
    if (std::abs(sprint - 1) < closeEnough) sprint = 1;
    animal.sprite->SetSpeed(sprint == 1 ? animal.defaultAnimationSpeed : sprint);
}

void Actions::Jump(Vec2 factors) {
    if (!enabled || !animal.Ground()) return;
    animal.PlaySound("boing");
    JumpNoGround(factors);
}

void Actions::JumpNoGround(Vec2 factors) {
    if (!enabled) return;
    const float strength = animal.data.bounce.value_or(0) / (2 * animal.mass * animal.mass);
    animal.body->SetVelocity({animal.speed.x, 0});
    animal.body->ApplyImpulse(animal.Forward({factors.x, -factors.y}) * strength);
    // The contact ends only at the next physics step; until then the same jump would be made again.
    animal.LeaveGround();
}

void Actions::Unstuck() {
    if (enabled) animal.body->ApplyImpulse(animal.Forward({10, -10}) * animal.mass);
}

void Actions::Throw(Entity& target, Vec2 impulse) {
    if (target.body) target.body->ApplyImpulse(impulse);
}

void Actions::Float() {
    animal.body->SetGravityScale(0);
}

void Actions::Fall() {
    animal.body->SetGravityScale(1);
}

void Actions::Freeze() {
    if (enabled) animal.body->SetVelocity({});
}

void Actions::MultiplySpeed(Vec2 factors) {
    if (enabled) animal.body->SetVelocity(animal.speed * factors);
}

void Actions::TurnAround() {
    if (!animal.FarFromHome() || animal.FacesAwayFrom(animal.homeX)) ForceTurnAround();
}

void Actions::TurnAroundInFright() {
    if (lastTurn) return;
    const int facing = animal.lookDirection;
    TurnAround();
    if (animal.lookDirection != facing) frightTurn.Start(keepFrightTurnFor);
}

void Actions::ForceTurnAround() {
    if (!enabled) return;
    animal.Flip();
    lastTurn.Start(keepAnyTurnFor);
}

void Actions::TurnTowards(float x) {
    if (animal.FacesAwayFrom(x)) TurnAround();
}

void Actions::TurnAwayFrom(float x) {
    if (animal.Faces(x)) TurnAround();
}

void Actions::Sprint(float factor) {
    if (enabled) animal.persistent.sprintBump = std::max(animal.persistent.sprintBump, factor);
}

void Actions::SlowDown(float factor) {
    if (enabled) animal.persistent.sprintBump = std::min(animal.persistent.sprintBump, factor);
}

}  // namespace qalam
