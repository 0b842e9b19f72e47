/*
 * Sends an insect after animals it sees, then lets the kind's Steer change the target and keepLow
 * correct it.
 */
#include "game/entities/flyers/Teaser.h"

namespace qalam {
namespace {

constexpr float highestTarget = 400;
constexpr float farthestTarget = 400;
constexpr int scatter = 200;
constexpr float sight = 15;

}  // namespace

void Teaser::CreateInteractions() {
    Hatch({.flyPower = 140, .maxSpeed = 30});
    interaction.AddEye(eyes::BackDownBirdEye(sight));
    interaction.AddEye(eyes::FrontDownBirdEye(sight));
    interaction.AddReaction(classes::frightened, &Teaser::noticeVictim, -20);
    interaction.ForgetEachUpdate(frightened);
    interaction.AddBehaviour(&Teaser::chase, 50);
    interaction.AddBehaviour(flyer::HandleFlying, 80);
    interaction.AddBehaviour(flyer::FindTarget, 85);
    interaction.AddBehaviour(&Teaser::Steer, 85);
    interaction.AddBehaviour(&Teaser::keepLow, 90);
    interaction.AddBehaviour(flyer::Fly, 120);
}

void Teaser::noticeVictim(const Sighting& seen) {
    Animal* victim = Animal::From(seen.other);
    // The last victim is not noticed again until another has taken its place, so chase aims at the
    // spot where it was first seen.
    if (victim && !lastfrightened.Is(*victim)) frightened = *victim;
}

void Teaser::chase() {
    if (!frightened) return;
    lastfrightened = frightened;
    flyTarget = frightened->Position();
}

void Teaser::keepLow() {
    if (!flyTarget) return;
    // Y grows downwards, so a target at 300 is too high and moves to between 401 and 600.
    if (flyTarget->y < highestTarget) flyTarget->y = highestTarget + random.Whole(1, scatter);
    // This also cuts short the pursuit of a victim more than 400 away.
    if (DistanceInX(flyTarget->x) > farthestTarget)
        flyTarget->x = InsideOpenWorld(X() + random.Whole(1 - scatter, scatter));
}

}  // namespace qalam
