/*
 * Turns what an animal sees or bumps into into facts in `AI`, which the behaviours then act on.
 * Each reaction pairs a class with a function that filters the sighting further, by the eye that
 * made it, its distance or the other's mood. Flags are gathered with `|=`, so a sighting that does
 * not match cannot clear what another has set, while references keep the latest match. A few
 * functions also act at once: they loosen a block, turn the animal round or start a nap.
 */
#include "game/behaviour/basicReactions.h"

#include "game/entities/Animal.h"
#include "game/entities/Sticky.h"

namespace qalam::reactions {
namespace {

constexpr float pushingDistance = 50;
constexpr float smellingDistance = 100;

// The comparison is strict: with a distance of 50, something 49.9 away counts and something 50
// away does not. Height plays no part.
bool isAheadWithin(const Animal& animal, const Sighting& seen, float distance) {
    return seen.source == eyes::front && animal.DistanceInX(seen.position.x) < distance;
}

// The member to fill is a template argument, so one body serves several facts and each instance
// still has the two parameters that a reaction passes.
template <Ref<> Facts::*fact>
void note(Animal& animal, const Sighting& seen) {
    animal.AI.*fact = seen.other;
}

// The two flags come from different eyes and so from separate sightings. `TurnOnWallAhead` needs
// both before it turns the animal.
void noteWall(Animal& animal, const Sighting& seen) {
    animal.AI.wallInFront |= seen.source == eyes::front;
    animal.AI.wallAbove |= seen.source == eyes::frontup;
}

void noteEdge(Animal& animal, const Sighting& seen) {
    animal.AI.seeEdge |= seen.source == eyes::front;
}

// `BackToTheWall` listens to `classes::any`, so this test alone decides what blocks a retreat:
// whatever the back eye sees, except peaceful things.
void noteBlockedRetreat(Animal& animal, const Sighting& seen) {
    animal.AI.backToTheWall |= seen.source == eyes::back && !seen.other.Is(classes::peaceful);
}

// A block that has fallen into place is never turned by exactly 0 degrees.
void noteUprightFace(Animal& animal, const Sighting& seen) {
    // For a unit normal this leaves about 0.8 degrees of tilt: the cosine of 0.5 degrees is
    // 0.99996 and passes, that of 1 degree is 0.99985 and does not.
    constexpr float upright = 0.9999F;
    animal.AI.jumpableInFront |= seen.source == eyes::front && std::abs(seen.normal.x) > upright;
}

void notePushable(Animal& animal, const Sighting& seen) {
    if (!isAheadWithin(animal, seen, pushingDistance)) return;
    animal.AI.pushableBlock = seen.other;
    Sticky::Loosen(seen.other);
}

void noteTerrifying(Animal& animal, const Sighting& seen) {
    const Entity& other = seen.other;
    // A cloud counts only from the front and never for a skunk. A peacock counts from whichever
    // eye sees it, but only while scared, and only for animals of the scary class.
    const bool stinks = other.type == "stinkycloud" && seen.source == eyes::front && animal.type != "skunk";
    const bool fansItsTail = other.type == classes::peacock && other.mood == moods::scared && animal.Is(classes::scary);
    if (stinks || fansItsTail) animal.AI.Terrifying = seen.other;
}

void noteFood(Animal& animal, const Sighting& seen) {
    const Name& diet = animal.data.foodClass;
    if (seen.other.Is(classes::allfood) || (!diet.Empty() && seen.other.Is(diet))) animal.AI.food = seen.other;
}

void noteBug(Animal& animal, const Sighting& seen) {
    if (seen.source == eyes::bug && !seen.other.carrier) animal.AI.bug = seen.other;
}

void noteGem(Animal& animal, const Sighting& seen) {
    if (seen.source == eyes::front && animal.lastMood != moods::carrying && !seen.other.carrier)
        animal.AI.gem = seen.other;
}

void noteLight(Animal& animal, const Sighting& seen) {
    animal.AI.seelight |= seen.other.mood == moods::on;
}

void noteProgramme(Animal& animal, const Sighting& seen) {
    if (seen.other.mood == moods::on) animal.AI.WatchingTV = seen.other;
}

void turnToProgramme(Animal& animal, const Sighting& seen) {
    if (seen.other.mood == moods::on && seen.source == eyes::back) animal.actions->TurnAround();
    noteProgramme(animal, seen);
}

void noteStench(Animal& animal, const Sighting& seen) {
    animal.AI.smell |= isAheadWithin(animal, seen, smellingDistance);
}

void noteTouch(Animal& animal, const Sighting& seen) {
    // Y grows downwards, so this leaves out contacts near the feet. At Y 100 with a radius of 40,
    // a contact at 119 is a touch and one at 120 is not.
    animal.AI.touched |= seen.source == eyes::collisionBegan && seen.position.y < animal.Y() + animal.Radius() / 2;
}

void noteBall(Animal& animal, const Sighting& seen) {
    if (seen.source == eyes::collisionBegan) animal.AI.kickball = seen.other;
}

}  // namespace

const AnimalReaction WallAhead{classes::wall, noteWall};
const AnimalReaction EdgeAhead{classes::wall, noteEdge};
const AnimalReaction BackToTheWall{classes::any, noteBlockedRetreat};
const AnimalReaction JumpableAhead{classes::jumpable, noteUprightFace};
const AnimalReaction PushableAhead{classes::jumpable, notePushable};
const AnimalReaction SeeScary{classes::scary, NoteScary};
const AnimalReaction SeeBigAnimal{classes::big, NoteScary};
const AnimalReaction seeTerrifying{classes::terrifying, noteTerrifying};
const AnimalReaction SeeTasty{classes::tasty, note<&Facts::tasty>};
const AnimalReaction FindFood{classes::any, noteFood};
const AnimalReaction seeBug{classes::bug, noteBug};
const AnimalReaction SeeShiny{classes::gem, noteGem};
const AnimalReaction SeeLight{classes::lightsource, noteLight};
const AnimalReaction seeCake{classes::cake, note<&Facts::SeeCake>};
const AnimalReaction seeTV{classes::tv, noteProgramme};
const AnimalReaction turnToTV{classes::tv, turnToProgramme};
const AnimalReaction smellsgood{classes::smellsgood, note<&Facts::Smelling>};
const AnimalReaction SmellBadSmelly{classes::smelly, noteStench};
const AnimalReaction Touched{classes::any, noteTouch};
const AnimalReaction pushBall{classes::ball, noteBall};

// The latest sighting wins `scaredEye` and `scary`, but `backToScary` stays set. An animal between
// two predators therefore still knows of the one behind when the one in front is noted last.
void NoteScary(Animal& animal, const Sighting& seen) {
    animal.AI.scaredEye = seen.source;
    animal.AI.scary = seen.other;
    animal.AI.backToScary |= seen.source == eyes::back;
}

void AddNapAt(Animal& animal, const Name& className, float delay, Priority priority) {
    constexpr float napLength = 3;
    // The reaction holds a reference to the animal and is stored in that animal's own
    // `interaction`, so it must not be handed to anything that outlives the animal. Repeated
    // sightings change nothing while a nap is pending or running, because `Nap` ignores them.
    const auto nap = [&animal, delay](const Sighting& seen) {
        if (seen.source == eyes::front) animal.Nap(napLength, delay, &seen.other);
    };
    animal.interaction.AddReaction(className, nap, priority);
}

}  // namespace qalam::reactions
