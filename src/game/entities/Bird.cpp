/*
 * Gives an animal wings and works out the points it flies to, whether roaming, perching or
 * escaping. `flyTarget` holds the current goal: `Frighten` overwrites it, and `ReachedTarget`
 * tests it and passes a fright on to `lastfrightened`. `Settle` runs after the behaviours in each
 * update and brings gravity and body rotation into line with the mood they left.
 */
#include "game/entities/Bird.h"

#include "game/Game.h"
#include "game/behaviour/sets.h"

namespace qalam {
namespace {

constexpr float reach = 20;
constexpr float wallClearance = 300;
constexpr float groundTargetY = 715;
constexpr float highestEscape = 100;
constexpr float lowestEscape = 450;

// Replaces the actions that `Animal` made for itself. Moving the pointer leaves the object where
// it is, so the returned reference stays valid, but only while nobody replaces `actions` again.
FlyingActions& giveWings(Animal& bird) {
    auto wings = std::make_unique<FlyingActions>(bird);
    FlyingActions& flight = *wings;
    bird.actions = std::move(wings);
    return flight;
}

}  // namespace

Bird::Bird(const Birth& birth) : Animal(birth), flight(giveWings(*this)) {
    SetFlyer(true);
}

void Bird::CreateInteractions() {
    moodAnimations = {{moods::flying, "flight"}, {moods::landing, "flight"}, {moods::perched, "idle"},
                      {moods::walking, "walk"},  {moods::sleeping, "sleep"}, {moods::idle, "idle"}};
    flight.flyPower = usualFlyPower;
    SetMaxSpeed(70);
    persistent.canWalk = false;
    interaction.Add(sets::Bird, sets::Flying, sets::Peaceful);
}

// Whatever has ended a rest, gravity comes back with it, and so do the wings.
void Bird::Settle(Step step) {
    if (!IsResting() || !persistent.isFlyer) flight.Fall();
    // `lastMood` still holds the previous update's mood here, because `Entity::Update` copies it
    // after `Settle`; so the blend starts once, on the change to perching.
    const bool spreadsItsWings = mood == moods::perching && lastMood != moods::perching && lastMood != moods::flying;
    if (spreadsItsWings) sprite->BlendToAnimation(moodAnimations.Of(moods::flying), 0.25F);
    // It may have taken off, or been thrown, in mid-tumble.
    if (persistent.isFlyer) body->SetFixedRotation(data.physics->fixedRotation);
    Animal::Settle(step);
}

bool Bird::ReachedTarget() {
    // The two axis distances are added: 12 across and 7 down counts as arrived, 12 and 8 does not.
    if (!flyTarget || std::abs(flyTarget->x - X()) + std::abs(flyTarget->y - Y()) >= reach) return false;
    // The exchange empties the reference first, so one chase frightens its victim once.
    if (const Ref<Animal> victim = std::exchange(lastfrightened, {})) victim->Frighten(this);
    return true;
}

float Bird::InsideOpenWorld(float x) const {
    // The clamp needs its bounds in order, so the right edge must be at least 600.
    return std::clamp(x, wallClearance, game.RightEdge() - wallClearance);
}

Vec2 Bird::GetRandomTarget() {
    const float ahead = X() + 100 * static_cast<float>(lookDirection);
    // Looking right at x 1000, this gives 900 to 1300 before the clamp, so mostly ahead.
    return {InsideOpenWorld(ahead + random.Whole(-200, 200)), random.Whole(150, 500)};
}

Vec2 Bird::RoamingTarget() {
    return {InsideOpenWorld(X() + random.Whole(-500, 500)), random.Whole(201, 400)};
}

Vec2 Bird::GetPerch() const {
    const Entity* owner = AI.perch ? AI.perch.Get() : lastPerch.Get();
    return owner && owner->perch ? PerchLocation(*owner->perch) : Vec2{X(), groundTargetY};
}

Vec2 Bird::PerchLocation(const Perch& place) const {
    // The search runs from the feet, one radius below the centre, and the result is shifted back
    // to a centre position.
    const Vec2 toFeet{0, Radius()};
    return place.GetNearestLocation(Position() + toFeet) - toFeet;
}

bool Bird::InPerch() const {
    return Ground() || LastPerchContains(Position() + Vec2{0, Radius()});
}

bool Bird::LastPerchContains(Vec2 point) const {
    return lastPerch && lastPerch->perch && lastPerch->perch->Contains(point);
}

void Bird::Frighten(Entity* source) {
    Animal::Frighten(source);
    Vec2 escape;
    if (source && source->object) {
        // Smaller y is higher. A bird at y 300 with the source at 350 aims for 300 - 150 = 150; a
        // source above it sends it down, to 450 at most.
        escape = {X() + random.Whole(-3, 3) * DistanceInX(source->X()),
                  std::clamp(Y() + 3 * (Y() - source->Y()), highestEscape, lowestEscape)};
    } else {
        escape = {X() + random.Whole(-200, 200), std::max(highestEscape, Y() + random.Whole(-300, 0))};
    }
    flyTarget = {InsideOpenWorld(escape.x), escape.y};
    lastPerch.Reset();
    mood = moods::flying;
}

void Bird::Persist(Archive& archive) {
    Animal::Persist(archive);
    archive("flyTarget", flyTarget);
    archive("lastfrightened", lastfrightened, classes::animal);
    archive("lastPerch", lastPerch, classes::perch);
    archive("perchTime", perchTime, 0);
    archive("flyTime", flyTime, 0);
}

void Bird::Loaded() {
    normalMood = persistent.isFlyer ? moods::flying : moods::normal;
    // `Settle` only ever restores the fall, so a bird loaded at rest has to be set floating here.
    if (persistent.isFlyer && IsResting()) flight.Float();
    Animal::Loaded();
}

}  // namespace qalam
