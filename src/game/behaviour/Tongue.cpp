/*
 * Shoots a tongue at a real or pretended bug and holds back later behaviours while it is out. The
 * presence of `tongueImage` is the state: `shoot` loads it, `stretch` moves it together with a
 * caught bug, and `Destroy` removes it. The bug's `carrier` is set in `shoot` and cleared in
 * `Destroy`.
 */
#include "game/behaviour/Tongue.h"

#include "game/Game.h"
#include "game/entities/Animal.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr float lengthPerUpdate = 40;
constexpr float thickness = 10;
constexpr float stickingDistance = 25;
constexpr float swallowingMargin = 10;

}  // namespace

void Tongue::Flick() {
    if (!IsOut()) pretendBug = Vec2{animal.random.Whole(-200, 200), -animal.random.Whole(200, 500)};
}

Flow Tongue::Run(Step /*step*/) {
    if (!IsOut() && (animal.AI.bug || pretendBug)) shoot();
    if (bug.Lost()) withdraw(0.25F);
    if (!IsOut()) return Flow::next;
    stretch();
    // On the way back `stretch` moves `target` to the tip, so this test ends the reeling in, for a
    // pretended bug too.
    if ((target - mouth()).Length() < animal.Radius() + swallowingMargin) swallow();
    // Only sideways motion stops, so an animal in the air goes on falling.
    animal.body->SetVelocity({0, animal.body->Velocity().y});
    return Flow::hold;
}

void Tongue::shoot() {
    bug = animal.AI.bug;
    if (bug) bug->carrier = animal;
    target = bug ? bug->Position() : animal.Position() + *pretendBug;
    pretendBug.reset();
    length = 0;
    tongueGoingOut = true;
    tongueImage = *animal.game.context.images.load(*animal.group, "tongue", {1, thickness});
    animal.persistent.canSleep = false;
    animal.sprite->PlayAnimationOnce("eat");
    animal.actions->TurnTowards(target.x);
    animal.SnapToLookDirection();
}

void Tongue::stretch() {
    if (bug) target = bug->Position();
    const Vec2 toTarget = target - mouth();
    length = std::max(0.0F, length + (tongueGoingOut ? lengthPerUpdate : -lengthPerUpdate));
    const Vec2 tongue = Vec2::FromAngle(toTarget.Angle()) * length;
    if (!tongueGoingOut) {
        target = mouth() + tongue;
        if (bug) bug->object->SetPosition(target);
    }
    // For a target 200 away the length grows by 40 to 200 in the fifth update, passes 175 and
    // shrinks from the next one.
    if (length > toTarget.Length() - stickingDistance) tongueGoingOut = false;
    tongueImage->size.x = length;
    tongueImage->SetRotation(Degrees(toTarget.Angle()));
    tongueImage->SetPosition(mouth() + tongue / 2);
}

void Tongue::swallow() {
    if (bug) {
        animal.Fed();
        // The bug has to be marked before `withdraw`, which clears the reference.
        bug->instantDestroy = true;
        bug->destroy = true;
    }
    withdraw(0.1F);
    animal.PlaySound("eat");
}

void Tongue::withdraw(float blendTime) {
    Destroy();
    animal.persistent.canSleep = true;
    animal.sprite->BlendToAnimation(animal.moodAnimations.Of(animal.normalMood), blendTime);
}

Vec2 Tongue::mouth() const {
    return animal.Position() + mouthdelta * Vec2{animal.object->scale.x, 1};
}

// A tongue is not saved, so an animal that was saved with its tongue out closes its mouth.
void Tongue::Loaded() {
    if (animal.sprite->AnimationName() == "eat") withdraw(0.1F);
}

void Tongue::Destroy() {
    if (bug) bug->carrier.Reset();
    bug.Reset();
    tongueImage.Remove();
}

}  // namespace qalam
