#include "game/entities/objects/FruitTree.h"

namespace qalam {

FruitTree::FruitTree(const Birth& birth, const Name& fruitType, std::string_view fruitKey)
    : Entity(birth), fruitType(fruitType), fruitKey(fruitKey) {
    collectsContacts = false;
}

void FruitTree::AddToPhysics() {
    constexpr float climbReach = 60;
    Entity::AddToPhysics();
    route.emplace(*this, type, Climbable::NodeType::leaf, -climbReach, climbReach);
}

// Only a fruit that the tree finds eaten starts a new wait. One that has already gone is replaced at once.
void FruitTree::bearFruit(Step step) {
    const bool isDue = (Wait() -= step.dt) <= 0;
    const Entity* current = fruit.EvenIfFlagged();
    if (isDue && !fruit.IsSet()) {
        fruit = Produce(fruitType, DrawFruitPosition());
    } else if (isDue && current && current->eaten) {
        fruit.Reset();
        Wait() = DrawWait();
    } else if (fruit.Lost()) {
        fruit.Reset();
    }
}

void FruitTree::Persist(Archive& archive) {
    Entity::Persist(archive);
    archive(fruitKey, fruit, fruitType);
}

}  // namespace qalam
