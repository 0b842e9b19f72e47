#pragma once

#include "game/Countdown.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// The steps that kinds share and that need no state of their own. Those that do are classes beside this file.
namespace behaviours {

// Resting
void SleepNapCheck(Animal& animal);
Flow Sleep(Animal& animal, Step step);
Flow TakeNap(Animal& animal, Step step);

// Eating
void EatFood(Animal& animal);
/// Turns to the remembered food and swallows it when it is within reach on each axis. Says whether it did.
bool SwallowLastFood(Animal& animal, Vec2 reach = {80, 80}, bool turnToIt = true);
void FollowTasty(Animal& animal);

// Getting about
void Walk(Animal& animal, Step step);
void TurnOnEdgeAhead(Animal& animal);
void TurnOnWallAhead(Animal& animal);
Flow JumpOnWalls(Animal& animal);
/// Counts the timer down, and jumps when it has run out and the animal is on the ground.
void JumpWhenDue(Animal& animal, Countdown& timer, float dt, Vec2 jump);
Flow ClimbLadder(Animal& animal);
void decreaseSpeed(Animal& animal);

// Fear
void Startle(Animal& animal);
Flow EscapeScary(Animal& animal);
/// A hopper's `EscapeScary`.
Flow HopFromScary(Animal& animal, Vec2 jump);
Flow EscapeFromSmelly(Animal& animal, Step step);
void fleeTerrifying(Animal& animal);
/// Stands scared for as long as the fright lasts, and is otherwise normal.
Flow CowerWhileFrightened(Animal& animal);
/// The same, and it brakes.
Flow StopAndCower(Animal& animal);
/// Turns from what frightened it and cowers; then runs.
Flow FleeFrightener(Animal& animal);
/// Shakes its head at a bug, and runs from any other fright.
Flow ShakeOffBugs(Animal& animal);

// Play
void PlayWithball(Animal& animal);
Flow ListenToMusic(Animal& animal);
/// Starts a dance that `ListenToMusic` keeps up for four seconds.
void DanceForAWhile(Animal& animal);
/// Wakes it without the blend from sleep to its walk, which would cut short the trick that it is about to show.
void RouseForTrick(Animal& animal);
Flow watchTV(Animal& animal);
Flow SitToWatchTV(Animal& animal);

}  // namespace behaviours
}  // namespace qalam
