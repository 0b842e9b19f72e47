/*
 * Holds one animal at a time in a grip and leaves to the derived class whom it admits and what
 * happens on entry, during the stay and on leaving. IsCaged on the animal goes along with the
 * grip, and a pause follows each release.
 */
#include "game/entities/objects/Enclosure.h"

namespace qalam {

namespace {

constexpr float pauseTime = 3;

}  // namespace

Enclosure::Enclosure(const Birth& birth, std::string_view captiveKey)
    : Entity(birth), grip(*this, Grip::Hold::asItIs, captiveKey, classes::animal) {}

void Enclosure::CreateInteractions() {
    interaction.AddEye(eyes::CageEye());
    interaction.AddReaction(classes::animal, &Enclosure::capture, 50);
    interaction.AddBehaviour(&Enclosure::run, 50);
    interaction.Keep(grip);
}

void Enclosure::capture(const Sighting& seen) {
    Animal& animal = *Animal::From(seen.other);
    // Take comes last because it acts, while the tests before it only look.
    if (grip || AvailabilityTime || animal.persistent.IsCaged || !Admits(animal) || !grip.Take(animal)) return;
    animal.persistent.IsCaged = true;
    TakeIn(animal);
}

void Enclosure::run(Step step) {
    if (grip.Lost()) grip.Release();
    if (Animal* animal = Captive()) Keep(*animal, step.dt);
    AvailabilityTime.Tick(step.dt);
}

// The child can drag it into the ground, but the animal must not be let out down there.
void Enclosure::HoldAt(Vec2 position) {
    grip.HoldAt({position.x, std::min(position.y, groundY - grip->Radius())});
}

void Enclosure::Release() {
    // Fetched before the grip opens, since LetOut still needs the animal afterwards.
    Animal* animal = Captive();
    if (!animal) return;
    grip.Release();
    animal->persistent.IsCaged = false;
    AvailabilityTime.Start(pauseTime);
    LetOut(*animal);
}

void Enclosure::Persist(Archive& archive) {
    Entity::Persist(archive);
    // Worked out from the countdown; a loaded value is not used.
    bool IsAvailable = !AvailabilityTime;
    archive("IsAvailable", IsAvailable);
    archive("AvailabilityTime", AvailabilityTime, pauseTime);
}

void Enclosure::Loaded() {
    Entity::Loaded();
    if (Animal* animal = Captive()) animal->persistent.IsCaged = true;
}

void Enclosure::Destroy(bool instant) {
    // Frees the captive first, so that it does not stay marked as caged.
    Release();
    Entity::Destroy(instant);
}

}  // namespace qalam
