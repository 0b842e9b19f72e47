/*
 * Carries an animal through a leap, a hang and a drop, driven by two countdowns. `noticePerch`
 * notes a perch in `animal.AI.perch`, `Run` starts the leap towards it, and `leap` hands over to
 * `hang`, which pins the animal in place until `letGo`. The body turns kinematic for the hang and
 * dynamic again in `letGo`, so `Loaded` has to repeat the change for a save made in mid-hang.
 */
#include "game/behaviour/Swinging.h"

#include <limits>

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/entities/Animal.h"
#include "game/entities/terrain/InvisiblePerch.h"

namespace qalam {
namespace {

constexpr Eye overheadEye{"top", {0, 0}, {0, -2}};
constexpr float leapDuration = 0.5F;
constexpr float hangDuration = 4.6F;
constexpr float belowScreenTop = 130;
constexpr Vec2 armLength{0, 30};
constexpr float perchSlack = 30;
/// Feet lower than this would drag on the ground.
constexpr float lowestFeet = 660;

Vec2 placeUnder(const Entity& perch) {
    constexpr Vec2 belowPerch{0, 60};
    return perch.perch->GetGamePosition() + belowPerch;
}

}  // namespace

void Swinging::AddPerchReaction(Priority priority) {
    animal.interaction.AddEye(overheadEye);
    animal.interaction.AddReaction(
        classes::perch, [this](const Sighting& seen) { noticePerch(seen); }, priority);
}

void Swinging::noticePerch(const Sighting& seen) {
    // Smaller y is higher up. For an animal at 500 with a height of 80, a hit at 460 counts and
    // one at 470 does not.
    const bool overhead = seen.source == overheadEye.name && animal.Y() - seen.position.y >= animal.data.height / 2;
    if (overhead && animal.Ground() && seen.other.id != lastPerchId) animal.AI.perch = seen.other;
}

void Swinging::LeapIntoTheAir() {
    startLeap({animal.X(), animal.game.context.stage.viewport.Top() + belowScreenTop});
}

Flow Swinging::Run(Step step) {
    if (gamePerch.Lost()) letGo();
    if (leapTime) leap(step.dt);
    // `leap` may have started `hangTime` just above, and then the hang begins in the same update.
    if (hangTime) return hang(step.dt);
    if (animal.AI.perch && !leapTime && !animal.persistent.IsClimbing) leapToPerch(*animal.AI.perch);
    return Flow::next;
}

void Swinging::leapToPerch(Entity& perch) {
    lastPerchId = perch.id;
    // For an invisible perch the reference stays empty, and `hang` falls back on the fixed
    // `perchPos`.
    if (perch.type != InvisiblePerch::typeName) gamePerch = perch;
    startLeap(placeUnder(perch));
}

void Swinging::startLeap(Vec2 target) {
    from = animal.Position();
    perchPos = target;
    leapTime.Start(leapDuration);
    animal.sprite->BlendToAnimation("swing", leapDuration, false);
}

void Swinging::leap(float dt) {
    if (leapTime.Tick(dt)) {
        animal.body->SetType(BodyType::kinematic);
        return hangTime.Start(hangDuration);
    }
    // The fraction is the time left, so it runs backwards: with 0.4 of 0.5 seconds left, 0.8 of
    // the way is still to go.
    animal.object->SetPosition(Lerp(perchPos, from, *leapTime.left / leapDuration));
}

Flow Swinging::hang(float dt) {
    const Vec2 place = gamePerch ? placeUnder(*gamePerch) : perchPos;
    // `perchPos` keeps its value from the start of the leap, so slow drift adds up: ten moves of 4
    // make 40, which exceeds the slack of 30.
    const bool perchHasMoved =
        std::abs(place.x - perchPos.x) > perchSlack || std::abs(place.y - perchPos.y) > perchSlack;
    const bool tooLow = animal.Y() + animal.data.height / 2 > lowestFeet;
    animal.body->Stop();
    if (hangTime.Tick(dt) || perchHasMoved || tooLow) {
        letGo();
        return Flow::next;
    }
    animal.object->SetPosition(place + armLength);
    return Flow::hold;
}

void Swinging::letGo() {
    leapTime.Stop();
    hangTime.Stop();
    // A lost perch must be forgotten here, or `Run` would let go again in every update.
    gamePerch.Reset();
    animal.object->SetRotation(0);
    animal.body->SetType(BodyType::dynamic);
    animal.mood = animal.normalMood;
    animal.sprite->BlendToAnimation("walk", 0.25F);
}

void Swinging::Persist(Archive& archive) {
    archive.Nested("perchJump", [this](Archive& leap) {
        leap("time", leapTime, leapDuration);
        leap("from", from);
    });
    archive("perchPos", perchPos);
    archive("hangTime", hangTime, hangDuration);
    archive("gamePerch", gamePerch, classes::perch);
    archive("lastPerchId", lastPerchId, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Swinging::Loaded() {
    if (hangTime) animal.body->SetType(BodyType::kinematic);
}

}  // namespace qalam
