/*
 * Lets an animal swallow the food that it noticed and run after its prey. Both are copied from the
 * facts into `lastFood` and `lastTasty`, so the animal can still finish a meal or look back once
 * its eyes have lost the target.
 */
#include "game/behaviour/basicBehaviours.h"
#include "game/entities/Animal.h"

namespace qalam::behaviours {

bool SwallowLastFood(Animal& animal, Vec2 reach, bool turnToIt) {
    Entity* food = animal.lastFood.Get();
    if (!food) return false;
    if (turnToIt) animal.actions->TurnTowards(food->X());
    if (!animal.IsNear(*food, reach)) return false;
    animal.Fed();
    food->eaten = food->destroy = true;
    return true;
}

void EatFood(Animal& animal) {
    if (animal.AI.food) animal.lastFood = animal.AI.food;
    const bool tooLazyToTurn = animal.type == "bear" || animal.type == "panda";
    if (SwallowLastFood(animal, {80, 80}, !tooLazyToTurn)) animal.PlaySound("eat");
}

void FollowTasty(Animal& animal) {
    if (const Entity* prey = animal.AI.tasty.Get()) {
        animal.lastTasty = animal.AI.tasty;
        const int side = prey->X() > animal.X() ? 1 : -1;
        // Prey at exactly the same X counts as being on the left, so an animal that looks right
        // turns round.
        if (side == animal.lookDirection) {
            animal.actions->Sprint(3);
        } else if (!animal.actions->KeepsFrightTurn()) {
            animal.actions->TurnAround();
        }
    } else if (animal.lastTasty && animal.FacesAwayFrom(animal.lastTasty->X()) && !animal.actions->KeepsFrightTurn()) {
        animal.actions->ForceTurnAround();
        // Dropping the memory limits the animal to one look back for each prey that it loses.
        animal.lastTasty.Reset();
    }
}

}  // namespace qalam::behaviours
