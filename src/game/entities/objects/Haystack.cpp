#include "game/entities/objects/Haystack.h"
#include "game/entities/Animal.h"
#include "game/entities/Kind.h"

namespace qalam {

void Haystack::CreateInteractions() {
    interaction.AddEye(eyes::DownEye());
    interaction.AddReaction(classes::frog, &Haystack::offerHidingPlace, 50);
}

void Haystack::offerHidingPlace(const Sighting& seen) {
    if (!frog && seen.other.mood != moods::hide) Animal::From(seen.other)->AI.haystack = *this;
}

void Haystack::Persist(Archive& archive) {
    Entity::Persist(archive);
    archive("frog", frog, classes::frog);
}

// A frog that is not hiding would never give the place up.
void Haystack::Loaded() {
    if (frog && frog->mood != moods::hide) frog.Reset();
}

template struct Kind<Haystack>;

}  // namespace qalam
