#pragma once

#include "game/behaviour/basicBehaviours.h"
#include "game/behaviour/basicReactions.h"

namespace qalam {

class Bird;

/// The eyes, reactions and behaviours that a kind starts from: `interaction.Add(sets::Animal, sets::Walking)`.
namespace sets {

/// Sees, eats, sleeps, naps, startles and climbs ladders.
void Animal(qalam::Animal& animal);
/// Walks, and turns round at walls.
void Walking(qalam::Animal& animal);
/// Jumps onto blocks in its way.
void Jumping(qalam::Animal& animal);
/// Flees predators.
void Peaceful(qalam::Animal& animal);
/// Chases prey.
void Scary(qalam::Animal& animal);

/// Sees, eats, startles, perches and sleeps perched.
void Bird(qalam::Bird& bird);
/// Flies to its target, and turns round at high walls.
void Flying(qalam::Bird& bird);

}  // namespace sets
}  // namespace qalam
