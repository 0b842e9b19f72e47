/*
 * Equips animals and birds by adding eyes, reactions and behaviours, each of the latter two with a
 * priority, to their `interaction`. `Animal` and `Bird` are the bases, which bring the eyes; the
 * other sets add to them and bring none of their own. A reaction only notes a fact, so it matters
 * through the behaviours that read it, and these may come from another set.
 */
#include "game/behaviour/sets.h"

#include "game/behaviour/flyerBehaviours.h"
#include "game/entities/Bird.h"

namespace qalam::sets {

void Animal(qalam::Animal& animal) {
    InteractionManager& interaction = animal.interaction;
    for (const Eye& eye : {eyes::FrontEye(), eyes::FrontUpEye(), eyes::BackEye(), eyes::FrontDownEye()})
        interaction.AddEye(eye);
    // Each fact noted here has its reader below: light keeps `Sleep` from starting, food serves
    // `EatFood`, stench `EscapeFromSmelly` and a touch `Startle`.
    interaction.AddReaction(reactions::SeeLight, 50);
    interaction.AddReaction(reactions::FindFood, 60);
    interaction.AddReaction(reactions::SmellBadSmelly, 65);
    interaction.AddCollisionReaction(reactions::Touched, 50);
    interaction.AddBehaviour(behaviours::SleepNapCheck, -20);
    interaction.AddBehaviour(behaviours::EatFood, -10);
    interaction.AddBehaviour(behaviours::Startle, 0);
    interaction.AddBehaviour(behaviours::Sleep, 1);
    interaction.AddBehaviour(behaviours::ClimbLadder, 20);
    interaction.AddBehaviour(behaviours::TakeNap, 27);
    interaction.AddBehaviour(behaviours::EscapeFromSmelly, 90);
}

void Walking(qalam::Animal& animal) {
    animal.interaction.AddReaction(reactions::EdgeAhead, 50);
    // No behaviour of this set reads this fact. It is there for `EscapeScary` of `Peaceful`, which
    // would otherwise turn an animal towards the wall behind it.
    animal.interaction.AddReaction(reactions::BackToTheWall, 70);
    animal.interaction.AddReaction(reactions::WallAhead, 80);
    animal.interaction.AddBehaviour(behaviours::TurnOnEdgeAhead, 40);
    animal.interaction.AddBehaviour(behaviours::Walk, 120);
}

void Jumping(qalam::Animal& animal) {
    animal.interaction.AddReaction(reactions::JumpableAhead, 77);
    animal.interaction.AddBehaviour(behaviours::JumpOnWalls, 110);
}

void Peaceful(qalam::Animal& animal) {
    animal.interaction.AddReaction(reactions::SeeScary, 75);
    animal.interaction.AddBehaviour(behaviours::EscapeScary, 30);
}

void Scary(qalam::Animal& animal) {
    animal.interaction.AddReaction(reactions::SeeTasty, 73);
    animal.interaction.AddBehaviour(behaviours::FollowTasty, 105);
}

void Bird(qalam::Bird& bird) {
    InteractionManager& interaction = bird.interaction;
    for (const Eye& eye : {eyes::FrontEye(3), eyes::FrontUpEye(3), eyes::FrontDownEye(3), eyes::BackEye(2),
                           eyes::BackDownBirdEye(3), eyes::FrontDownBirdEye(3)}) {
        interaction.AddEye(eye);
    }
    interaction.AddReaction(flyer::SeePerch, 25);
    interaction.AddReaction(reactions::FindFood, 60);
    // Leaves a mark that `FallAfterSleep` takes up, which is how a sleeping bird learns that
    // something solid has bumped into it.
    interaction.AddCollisionReaction(flyer::BlockMovedWhileSleeping, 20);
    interaction.AddCollisionReaction(reactions::Touched, 50);
    interaction.AddBehaviour(flyer::EatFood, -10);
    interaction.AddBehaviour(flyer::Startle, 0);
    interaction.AddBehaviour(flyer::FallAfterSleep, 1);
    interaction.AddBehaviour(flyer::Sleep, 2);
    interaction.AddBehaviour(flyer::HandleFlying, 20);
    interaction.AddBehaviour(flyer::NeedToPerch, 30);
    interaction.AddBehaviour(flyer::FindTarget, 40);
    interaction.AddBehaviour(flyer::Perch, 50);
}

void Flying(qalam::Bird& bird) {
    bird.interaction.AddReaction(reactions::WallAhead, 80);
    bird.interaction.AddBehaviour(behaviours::TurnOnWallAhead, Before(40));
    // `Fly` and `Walk` do not compete: the first needs a bird that is flying or perching, the
    // second one that has landed.
    bird.interaction.AddBehaviour(flyer::Fly, 120);
    bird.interaction.AddBehaviour(flyer::Walk, 130);
}

}  // namespace qalam::sets
