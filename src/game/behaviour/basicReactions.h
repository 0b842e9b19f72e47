#pragma once

#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// The reactions that kinds share. Each turns a sighting into one of the animal's `Facts`.
namespace reactions {

using AnimalReaction = Reaction<Animal>;

// For `AddReaction`.
extern const AnimalReaction WallAhead;
extern const AnimalReaction EdgeAhead;
extern const AnimalReaction BackToTheWall;
extern const AnimalReaction JumpableAhead;
/// Also breaks the weld of the block.
extern const AnimalReaction PushableAhead;
extern const AnimalReaction SeeScary;
extern const AnimalReaction SeeBigAnimal;
extern const AnimalReaction seeTerrifying;
extern const AnimalReaction SeeTasty;
extern const AnimalReaction FindFood;
extern const AnimalReaction seeBug;
extern const AnimalReaction SeeShiny;
extern const AnimalReaction SeeLight;
extern const AnimalReaction seeCake;
extern const AnimalReaction seeTV;
/// `seeTV`, and turns round to a television that is behind it.
extern const AnimalReaction turnToTV;
extern const AnimalReaction smellsgood;
extern const AnimalReaction SmellBadSmelly;

// For `AddCollisionReaction`.
extern const AnimalReaction Touched;
extern const AnimalReaction pushBall;

/// Notes what was seen as scary, as `SeeScary` does.
void NoteScary(Animal& animal, const Sighting& seen);

/// Makes the animal nap for three seconds, that long after something of the class comes in front of it.
void AddNapAt(Animal& animal, const Name& className, float delay, Priority priority);

}  // namespace reactions
}  // namespace qalam
