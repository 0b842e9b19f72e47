#pragma once

#include "game/entities/Entity.h"
#include "game/entities/objects/ClimbRoute.h"

namespace qalam {

/// A tree to climb that grows one fruit at a time.
class FruitTree : public Entity {
public:
    void AddToPhysics() override;
    void Persist(Archive& archive) override;

    /// Any point in the tree from which a fruit may fall.
    Vec2 DrawFruitPosition() const {
        return Position() + Vec2{random.Whole(-scatter, scatter), random.Whole(-scatter, scatter)};
    }
    /// Any wait for the next fruit, in seconds.
    float DrawWait() const { return random.Whole(shortestWait, longestWait); }

protected:
    /// The current fruit is saved under `fruitKey`.
    FruitTree(const Birth& birth, const Name& fruitType, std::string_view fruitKey);

    /// Seconds until the next fruit may grow.
    virtual float& Wait() = 0;

private:
    static constexpr int scatter = 20;
    static constexpr int shortestWait = 4;
    static constexpr int longestWait = 10;

    void CreateInteractions() override { interaction.AddBehaviour(&FruitTree::bearFruit, 1); }
    void bearFruit(Step step);

    Name fruitType;
    std::string_view fruitKey;
    Ref<> fruit;
    std::optional<ClimbRoute> route;
};

}  // namespace qalam
