/*
 * Checks the helpers that load and save files, draw an index by weight, and make and recognise
 * objects of a derived class.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "libs/utils.h"
#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

TEST(UtilsTest, AMissingFileIsEmptyAndATornOneIsNull) {
    const TemporaryFolder folder;
    // Both places are the same folder, so one torn file can be read from either of them.
    Storage storage(folder.Path(), folder.Path());
    EXPECT_EQ(loadJSON(storage, "absent.json", Folder::documents), Json::object());
    EXPECT_EQ(loadFile(storage, "absent.json"), std::nullopt);

    // The text breaks off before the value and cannot be parsed. The null it gives can be told
    // from the empty object of an absent file.
    saveFile(storage, "torn.json", "{\"a\":");
    for (const Folder base : {Folder::resources, Folder::documents})
        EXPECT_TRUE(loadJSON(storage, "torn.json", base).is_null());
    ASSERT_TRUE(saveJSON(storage, "torn.json", {{"a", 1}}));
    EXPECT_EQ(loadJSON(storage, "torn.json")["a"], 1);
}

TEST(UtilsTest, WeightedRandomDrawsWholeNumbersUnlessTheTotalIsBelowOne) {
    // Weights 1.5 and 1 add up to 2.5, so a 1 or a 2 is drawn: 1 falls to the first, 2 to the
    // second. With 1.5 and 0.1 just 1 can be drawn. A total of 0.4 is drawn in fractions.
    const struct {
        std::vector<double> weights;
        std::vector<double> shares;
    } cases[] = {
        {{1.5, 1}, {0.5, 0.5}},           {{1.5, 0.1}, {1, 0}}, {{100, 100 / 7.0}, {100 / 114.0, 14 / 114.0}},
        {{0, 0.1, 0.3}, {0, 0.25, 0.75}}, {{0, 0}, {0, 0}},     {{}, {}},
    };
    constexpr int draws = 10'000;
    Random random(1);
    for (const auto& [weights, shares] : cases) {
        std::vector<double> drawn(weights.size());
        for (int i = 0; i < draws; ++i) {
            if (const auto index = WeightedRandom(weights, random)) drawn.at(*index) += 1.0 / draws;
        }
        for (std::size_t i = 0; i < shares.size(); ++i) {
            // A share of 0 leaves no tolerance, so a single draw of it fails.
            EXPECT_NEAR(drawn[i], shares[i], shares[i] / 10) << testing::PrintToString(weights);
        }
    }
}

TEST(UtilsTest, CloneInitialisesAsTheMostDerivedKind) {
    struct Creature {
        virtual ~Creature() = default;
        virtual void Initialize() { legs = 4; }
        int legs = 0;
    };
    struct Stork : Creature {
        void Initialize() override { legs = 2; }
    };
    // Initialize must run after the object is complete. Called from the constructor of Creature it
    // would give 4 legs.
    const std::unique_ptr<Creature> stork = clone<Stork>();
    EXPECT_EQ(stork->legs, 2);
    EXPECT_TRUE(isa<Stork>(*stork));
    EXPECT_FALSE(isa<Stork>(*clone<Creature>()));
}

}  // namespace
}  // namespace qalam
