/*
 * Runs an animal's hunger clock and picks the foods it thinks of or asks for. `growHungry` counts
 * `hungerTime` down, pushes two thoughts on the way and finally sets `destroy`; `Fed` winds the
 * clock up again. Both food choices draw on `GetLevelFoods`, which narrows `foodList` to what is
 * within reach.
 */
#include "game/Game.h"
#include "game/entities/Animal.h"
#include "userdata/UserData.h"

namespace qalam {
namespace {

constexpr float hungerTimeAfterMeal = 160;
constexpr float hungryAt = 30;
constexpr float starvingAt = -20;
constexpr float leavesAt = -60;

/// Fruit is earned by way of its tree.
Name earnedAs(const Name& food) {
    if (food == "apple") return "appletree";
    return food == "lemon" ? "lemontree" : food;
}

}  // namespace

void Animal::growHungry(float dt) {
    // A roosting bird is asleep by its mood alone.
    if (!isSleeping && mood != moods::sleeping) persistent.hungerTime -= dt;
    // The exchange runs only past its threshold, so each thought comes once until `Fed` clears the
    // flags. A call takes one branch at most: at -70 with both flags false, three calls push
    // hungry, push the alert, then set `destroy`.
    if (persistent.hungerTime <= hungryAt && !std::exchange(isHungry, true)) {
        thoughts.PushMessage(Thought::hungry);
    } else if (persistent.hungerTime <= starvingAt && !std::exchange(hungerAlert, true)) {
        thoughts.PushMessage(Thought::hungerAlert);
    } else if (persistent.hungerTime <= leavesAt) {
        destroy = true;
    }
}

void Animal::Fed() {
    persistent.hungerTime = data.hungerTime.value_or(hungerTimeAfterMeal);
    isHungry = hungerAlert = false;
}

BlockList Animal::foodList() const {
    const BlockTypes& catalogue = game.context.blockTypes;
    BlockList foods = catalogue.OfClass(classes::allfood);
    const BlockList& own = catalogue.OfClass(data.foodClass);
    foods.insert(foods.end(), own.begin(), own.end());
    // `foodClass` may name a single type instead of a class, so the lookup by type counts only
    // when the class is empty.
    if (const BlockType* single = catalogue.Find(data.foodClass); single && own.empty()) foods.push_back(single);
    return foods;
}

BlockList Animal::GetLevelFoods() const {
    BlockList earnable;
    for (const BlockType* food : foodList()) {
        const BlockType* block = game.context.blockTypes.Find(earnedAs(food->type));
        // What goes in is the block to earn, so an apple is listed as its `appletree`.
        if (block && game.data.IsWithinReach(*block)) earnable.push_back(block);
    }
    return earnable;
}

const BlockType* Animal::DecideFood() {
    if (const BlockList earnable = GetLevelFoods(); !earnable.empty()) return random.Pick(earnable);
    const BlockList foods = foodList();
    return foods.empty() ? nullptr : foods.front();
}

void Animal::RequestFood() {
    const BlockList earnable = GetLevelFoods();
    game.data.RequestBlock(earnable.empty() ? game.context.blockTypes.OfClass(classes::allfood)
                                            : BlockList{random.Pick(earnable)});
}

}  // namespace qalam
