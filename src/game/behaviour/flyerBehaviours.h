#pragma once

#include "game/behaviour/Behaviour.h"

namespace qalam {

class Bird;

/// The reactions and steps of flyers. All but `HandleFlying` do nothing while a bird is on foot.
namespace flyer {

extern const Reaction<Bird> SeePerch;
extern const Reaction<Bird> BlockMovedWhileSleeping;

void EatFood(Bird& bird);
void Startle(Bird& bird);
void FallAfterSleep(Bird& bird);
Flow Sleep(Bird& bird, Step step);
void HandleFlying(Bird& bird, Step step);
/// Heads for a perch at its sleepy hours, and sleeps there.
void NeedToPerch(Bird& bird, Step step);
void FindTarget(Bird& bird);
/// Rests when it has flown long enough, and flies on when it has rested.
void Perch(Bird& bird, Step step);
Flow Fly(Bird& bird, Step step);
void Walk(Bird& bird, Step step);

}  // namespace flyer
}  // namespace qalam
