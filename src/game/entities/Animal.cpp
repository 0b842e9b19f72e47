/*
 * Holds an animal's lasting state and keeps it upright, grounded and on time. Contacts feed
 * `footing`, which records what the animal stands on and how far that is tilted, and this sets the
 * rotation that `Settle` turns it to. Frights, naps and tricks are started by a single call and
 * run on through later updates, until a countdown or the end of an animation closes them.
 * `Persist` stores this state, and `Loaded` then drops what no longer fits together.
 */
#include "game/entities/Animal.h"

#include "game/Indicator.h"
#include "game/behaviour/basicBehaviours.h"
#include "game/behaviour/basicReactions.h"

namespace qalam {
namespace {

constexpr float firstHungerTime = 120;
constexpr float uprightingSpeed = 100;
constexpr float napCauseSlack = 30;
constexpr float fastestSprint = 10;
constexpr float takeOffSpeed = 30;
constexpr float thrownSpeed = 200;
// As shares of the radius below the centre.
constexpr float groundContactDepth = 0.5F;
constexpr float blockContactDepth = 0.6F;

}  // namespace

Animal::Animal(const Birth& birth) : Entity(birth) {
    classes.Add(classes::animal);
    mood = moods::normal;
    moodAnimations = {{moods::normal, "walk"}, {moods::sleeping, "sleep"}, {moods::idle, "idle"}};
    // A kind without a hunger time of its own starts with 120.
    persistent.hungerTime = data.hungerTime.value_or(firstHungerTime);
}

void Animal::Display(Group& parent, bool isNew) {
    lookDirection = random.Int(0, 1) == 0 ? -1 : 1;
    Entity::Display(parent, isNew);
}

void Animal::AddToPhysics() {
    interaction.AddReaction(reactions::seeTerrifying, 50);
    interaction.AddBehaviour(behaviours::fleeTerrifying, 50);
    // Facts last for one update only, so whatever still holds has to be noted again.
    interaction.ForgetEachUpdate(AI);
    Entity::AddToPhysics();
    body->filtersContacts = !Is(classes::unfiltered);
    indicator = std::make_unique<Indicator>(*this);
}

void Animal::Update(Step step) {
    // Pruning comes first, because the rotation and the contact reporting below both depend on the
    // ground.
    footing.Prune();
    if (!persistent.isFlyer) holdUpright();
    // A contact that began too high to stand on may slide underfoot, so an animal without ground watches them all.
    body->reportsTouching = !Ground();
    Entity::Update(step);
    actions->Update(step.dt);
    // `awakened` also measures how long a fright lasts: when it runs out, the fright and its
    // source are forgotten.
    if (persistent.awakened.Tick(step.dt)) {
        persistent.IsFrightened = false;
        persistent.frightener.Reset();
    }
    if (persistent.napStartTime.Tick(step.dt)) startNap();
    growHungry(step.dt);
    thoughts.Update(step.dt);
}

// In the air it may tumble.
void Animal::holdUpright() {
    // Rotation is fixed only on the ground, and only for kinds whose physics data ask for it.
    body->SetFixedRotation(Ground() && data.physics->fixedRotation);
    if (Ground()) body->SetAngularVelocity(0);
}

void Animal::Settle(Step step) {
    finishTrick();
    // A climber keeps the rotation that it has, and a body that is free to rotate is left to the
    // physics.
    if (!persistent.IsClimbing && body->IsFixedRotation()) turnUpright(step.dt);
}

// Turns the short way round, by at most 100 degrees a second. With a target of 0 and a rotation of
// -350, the error is 350 and the way -10, so it turns on towards -360 and not back through 350
// degrees. Once the rest fits into one step, the rotation is set to the target itself, so it
// cannot overshoot.
void Animal::turnUpright(float dt) {
    const float error = targetRotation - object->Rotation();
    if (error == 0) return;
    // Whole turns of a tumble are not unwound.
    const float way = Modulo(error + 180, 360) - 180;
    const float most = uprightingSpeed * dt;
    object->SetRotation(std::abs(way) <= most ? targetRotation : object->Rotation() + std::copysign(most, way));
}

// Climbers always face right, and are turned along the branch instead.
void Animal::FaceLookDirection() {
    if (!persistent.IsClimbing || PictureDirection() != -1 || lookDirection != -1) return Entity::FaceLookDirection();
    sprite->FlipX(-1);
    lookDirection = 1;
}

// Animals walk through blocks, and stand only on those that they meet with their lower part.
bool Animal::AllowsContact(const Contact& contact) const {
    const Entity& other = Of(contact.other);
    if (!other.classes.Has(classes::block) || other.classes.Has(classes::blockable)) return true;
    // With a radius of 50, the contact must lie more than 30 below the centre. If the kind names a
    // main element, only that one can stand on blocks; otherwise each element can.
    return contact.point.y > contact.ownPosition.y + blockContactDepth * Radius() &&
           data.physics->mainElement.value_or(contact.ownElement) == contact.ownElement;
}

void Animal::Collision(const Contact& contact) {
    Entity::Collision(contact);
    if (contact.phase == Contact::Phase::began) return standOn(contact);
    // Has to be asked before `Leave`, after which `Ground()` may already be something else.
    const bool wasCurrent = Ground() == &Of(contact.other);
    footing.Leave(Of(contact.other), contact.otherElement);
    // Back on a surface that it was touching all along, the animal takes up the tilt recorded when
    // it landed there.
    if (wasCurrent && Ground()) targetRotation = footing.Current()->tilt;
}

void Animal::standOn(const Contact& contact) {
    // Points from the contact to the centre. As Y grows downwards, `-up.y` is how far below the
    // centre the contact lies.
    const Vec2 up = contact.ownPosition - contact.point;
    // A step may report a landing after the cannon or trampoline has already thrown the animal up.
    const bool isTakingOff =
        -body->Velocity().y > (contact.phase == Contact::Phase::touching ? takeOffSpeed : thrownSpeed);
    // With a radius of 40, a contact less than 20 below the centre is no ground. The upward speed
    // that rules out a landing is 200 for a fresh contact, but only 30 for one that merely goes
    // on.
    if (isTakingOff || -up.y < groundContactDepth * Radius()) return;
    // A contact straight below gives an angle of -90 and so a tilt of 0. Animals made of several
    // bodies keep the target that they have.
    if (data.areas.multibodies.empty()) targetRotation = std::round(Degrees(up.Angle()) + 90);
    footing.Land({Of(contact.other), contact.otherElement, targetRotation});
}

void Animal::Frighten(Entity* source) {
    mood = scaredMood;
    wakeUp();
    persistent.IsFrightened = true;
    // Without a source the old one is cleared, so that the animal does not flee from something
    // that frightened it earlier.
    persistent.frightener = source ? Ref<>(*source) : Ref<>();
}

bool Animal::WakeIfAsleep() {
    if (isSleeping) Frighten();
    return isSleeping;
}

// Every animal hears; only those with a behaviour that reads the fact answer.
void Animal::HearSound(const Name& sound, Vec2 position) {
    if (sound == "radio") AI.ListenMusic = true;
    if (sound == "bell") AI.bell = position;
}

void Animal::Nap(float length, float delay, Entity* cause) {
    // A nap that is pending or running is neither restarted nor prolonged, so callers may ask at
    // every sighting.
    if (persistent.napStartTime || persistent.napTime > 0) return;
    persistent.napEntity = cause ? Ref<>(*cause) : Ref<>();
    persistent.napEntityPos = cause ? cause->Position() : Vec2{};
    persistent.napLength = length;
    if (delay > 0) {
        persistent.napStartTime.Start(delay);
    } else {
        startNap();
    }
}

void Animal::startNap() {
    const Ref<> cause = std::exchange(persistent.napEntity, {});
    // The nap is called off if its cause has vanished or moved 30 or more since it was asked for:
    // a shift of 25 still lets the animal nap, one of 30 does not. A nap without a cause goes
    // ahead.
    if (cause.Lost() || (cause && (cause->Position() - persistent.napEntityPos).Length() >= napCauseSlack)) return;
    // A sleeping mood is not kept, or the animal would be given it back when the nap ends.
    beforeNapMood = mood == moods::sleeping ? normalMood : mood;
    persistent.napTime = persistent.napLength;
}

void Animal::resetMoodAfterNap() {
    mood = beforeNapMood.Empty() ? normalMood : beforeNapMood;
    beforeNapMood = {};
}

void Animal::Perform(const Name& animation) {
    sprite->PlayAnimationOnce(animation);
    persistent.trick = animation;
}

void Animal::finishTrick() {
    if (persistent.trick.Empty()) return;
    if (sprite->HasEnded(persistent.trick)) sprite->BlendToAnimation("walk", 0.5F);
    // The trick is also over when something else has replaced its animation before the end.
    if (sprite->AnimationName() != persistent.trick) persistent.trick = {};
}

void Animal::SetFlyer(bool on) {
    persistent.isFlyer = on;
    // `normalMood` changes too, so that whatever later returns the animal to its normal mood does
    // not undo the switch.
    mood = normalMood = on ? moods::flying : moods::normal;
}

void Animal::SetMaxSpeed(int about) {
    // One draw fills both fields, so the animal starts out at its own default.
    actions->maxSpeed = actions->defaultMaxSpeed = random.Whole(about - 10, about + 11);
}

void Animal::Persist(Archive& archive) {
    constexpr float longestWakefulness = 10;
    constexpr float longestNap = 999;
    Entity::Persist(archive);
    archive("sprintBump", persistent.sprintBump, 0, fastestSprint);
    archive("hungerTime", persistent.hungerTime);
    archive("canWalk", persistent.canWalk);
    archive("canSleep", persistent.canSleep);
    archive("isFlyer", persistent.isFlyer);
    // Whatever holds it marks it again after a load, so that no animal stays caged or sleepless without a cage.
    bool wasCaged = persistent.IsCaged;
    archive("IsCaged", wasCaged);
    // Must follow the reading of `canSleep` above, which would otherwise overwrite it.
    if (archive.IsLoading() && wasCaged) persistent.canSleep = true;
    archive("IsClimbing", persistent.IsClimbing);
    archive("awakened", persistent.awakened, longestWakefulness);
    archive("IsFrightened", persistent.IsFrightened);
    archive("frightener", persistent.frightener, classes::any);
    archive("napTime", persistent.napTime, 0, longestNap);
    archive("napStartTime", persistent.napStartTime, longestWakefulness);
    archive("napLength", persistent.napLength, 0, longestNap);
    archive("napEntity", persistent.napEntity, classes::any);
    archive("napEntityPos", persistent.napEntityPos);
    archive("Climbable", persistent.Climbable, classes::ladder);
    archive("climbY", persistent.climbY, -worldHeight, worldHeight);
    archive("climbDist", persistent.climbDist, 0, 2 * worldHeight);
    archive("trick", persistent.trick);
}

void Animal::Loaded() {
    // The end of `awakened` is what ends a fright, so one loaded without a running countdown would
    // have nothing to end it.
    persistent.IsFrightened &= static_cast<bool>(persistent.awakened);
    persistent.IsClimbing &= persistent.Climbable.IsSet();
    // Not stored, but worked out from the mood. Flyers are left out, since their sleep goes by
    // `mood` alone.
    isSleeping = mood == moods::sleeping && !persistent.isFlyer;
    Entity::Loaded();
}

}  // namespace qalam
