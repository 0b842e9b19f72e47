/*
 * Runs a simulated world to show that animals turn food into hunger time, and that those without
 * thoughts are gone before they starve. putHungry builds a scene around one waking animal at a
 * known hunger level, a test adds food, and getsFed runs the world until that level is exceeded.
 * Eaters and foods come from the catalogue, so a new record joins the tests through its classes
 * alone.
 */
#include "support/WorldFixture.h"

namespace qalam {
namespace {

constexpr float peckish = 25;

class FeedingTest : public WorldFixture {
protected:
    /// Alone in the world, wide awake and looking right.
    Animal& putHungry(const BlockType& record) {
        ClearWorld();
        Animal& animal = PutAnimal(record.type, centreX);
        if (animal.persistent.isFlyer) animal.MoveTo({centreX, 400});
        // The first hour at which the animal is awake wins: one that is sleepy at 8 but not at
        // 20.5 is tested at 20.5.
        for (const Hour hour : {8.0F, 20.5F, 5.0F}) {
            HoldHour(hour);
            if (!animal.SleepyTime(hour)) break;
        }
        animal.persistent.hungerTime = peckish;
        return animal;
    }

    // Only a rise above the starting value counts: had hunger time sunk to 10 and a meal added 10,
    // the resulting 20 would not pass.
    bool getsFed(const Animal& animal, float seconds) {
        return RunUntil(seconds, [&] { return animal.persistent.hungerTime > peckish; });
    }

    BlockList foodsOf(const BlockType& eater) {
        BlockList foods = catalogue.OfClass(classes::food);
        std::erase_if(foods, [&](const BlockType* food) {
            return !food->classes.Has(classes::allfood) && !food->classes.Has(eater.foodClass) &&
                   food->type != eater.foodClass;
        });
        return foods;
    }

    const BlockTypes& catalogue = GetContext().blockTypes;
};

TEST_F(FeedingTest, WhoeverAsksForFoodEatsEachOfItsFoodsFromUnderItsNose) {
    for (const BlockType* eater : catalogue.OfClass(classes::animal)) {
        // The ants carry their food away and never eat it.
        if (eater->classes.Has(classes::noThoughts) || eater->type == "ant") continue;
        for (const BlockType* food : foodsOf(*eater)) {
            for (const float widthsAhead : {0.6F, 1.0F}) {
                const Animal& animal = putHungry(*eater);
                Entity& meal = Put(food->type, centreX + widthsAhead * eater->width);
                // A flyer hovers above the ground, so its meal is lifted to the same height.
                if (animal.persistent.isFlyer) meal.MoveTo({meal.X(), animal.Y()});
                EXPECT_TRUE(getsFed(animal, 20)) << eater->type.Text() << " and " << food->type.Text();
            }
        }
    }
}

TEST_F(FeedingTest, WhoeverCannotAskIsGoneBeforeItCouldStarve) {
    OpenAllLevels();
    std::vector<Ref<Animal>> silent;
    for (const BlockType* record : catalogue.OfClass(classes::noThoughts))
        silent.emplace_back(PutAnimal(record->type, centreX));
    SetHour(8);
    // A Ref turns false once its animal is gone, so those that have already left are skipped.
    const auto starves = [](const Ref<Animal>& animal) { return animal && animal->persistent.hungerTime < -59; };
    EXPECT_FALSE(RunUntil(340, [&] { return std::ranges::any_of(silent, starves); }));
    EXPECT_TRUE(std::ranges::all_of(silent, &Ref<Animal>::Lost));
}

TEST_F(FeedingTest, TheBirdsOfPreyFindFoodOnTheGround) {
    for (const Name bird : {Name("falcon"), Name("owl")}) {
        const Animal& animal = putHungry(catalogue.Get(bird));
        Put("bread", centreX + 300);
        EXPECT_TRUE(getsFed(animal, 80)) << bird.Text();
    }
}

TEST_F(FeedingTest, ARoostingBirdGrowsNoHungrier) {
    const Animal& owl = putHungry(catalogue.Get("owl"));
    HoldHour(8);
    ASSERT_TRUE(ComesToFeel(owl, moods::sleeping, 15));
    const float atBedtime = owl.persistent.hungerTime;
    Run(5);
    // Exact equality is meant: hunger time must not move at all during sleep.
    EXPECT_EQ(owl.persistent.hungerTime, atBedtime);
}

}  // namespace
}  // namespace qalam
