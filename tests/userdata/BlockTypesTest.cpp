/*
 * Builds block catalogues from short JSON texts and checks what can be looked up in them: records
 * by type, letter or class, collision filters and areas. One test watches what loading prints, and
 * the last one reads the baked catalogue from the game's resources and looks for the sound file of
 * each record.
 */
#include "userdata/BlockTypes.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/system/Device.h"

namespace qalam {
namespace {

// Both sides have to accept each other, so a refusal by one is enough to keep two bodies apart.
bool collide(CollisionFilter a, CollisionFilter b) {
    return (a.categoryBits & b.maskBits) != 0 && (b.categoryBits & a.maskBits) != 0;
}

TEST(BlockTypesTest, IndexesRecordsAndWorksOutWhoCollides) {
    const BlockTypes catalogue(ParseJson(R"({
        "apple": {"letter": "ta2", "physicsClasses": ["prop"], "physics": {"filteredClasses": ["animal"]}},
        "lion": {"letter": "alif", "classes": ["scary"], "physicsClasses": ["animal"], "physics": {"radius": 40}},
        "noon": {"letter": "zaa2", "classes": ["effect"]},
        "redblock": {"letter": "alif", "physicsClasses": ["solid"], "physics": {}}})"));
    // Dereferences the physics, so it suits only types that have some; noon has none.
    const auto filterOf = [&](Name type) { return catalogue.Get(type).physics->filter; };

    // Only the apple filters the other out; the lion has no filter of its own.
    EXPECT_FALSE(collide(filterOf("apple"), filterOf("lion")));
    // An empty physics object still gives the red block a body and a filter.
    EXPECT_TRUE(collide(filterOf("apple"), filterOf("redblock")));
    EXPECT_EQ(catalogue.getFilter({"solid"}).categoryBits, filterOf("redblock").categoryBits);
    EXPECT_FALSE(catalogue.Get("noon").physics);

    EXPECT_THAT(catalogue.OfLetter("alif"), testing::ElementsAre(catalogue.Find("lion"), catalogue.Find("redblock")));
    // "animal" is a physics class of the lion, not one of its classes, so OfClass finds records by
    // both.
    EXPECT_THAT(catalogue.OfClass("animal"), testing::ElementsAre(catalogue.Find("lion")));
    // An unknown class gives an empty list, but Get with an unknown type throws.
    EXPECT_TRUE(catalogue.OfClass("unicorn").empty());
    EXPECT_THROW(catalogue.Get("unicorn"), std::logic_error);
}

TEST(BlockTypesTest, ReadsEveryFormOfArea) {
    const auto areasOf = [](const char* areas) {
        return BlockType::FromJson("x", {{"areas", ParseJson(areas)}}).areas;
    };
    // The corners of x -1, y -2, w 3, h 5: the far ones lie at -1 + 3 = 2 and -2 + 5 = 3. The
    // order matters, as the vectors are compared point by point.
    const std::vector<Vec2> box{{-1, -2}, {2, -2}, {2, 3}, {-1, 3}};
    const std::vector<Vec2> wedge{{0, 0}, {4, -2}, {4, 0}};

    EXPECT_EQ(areasOf(R"({"physics": {"x": -1, "y": -2, "w": 3, "h": 5}})").physics, box);
    EXPECT_EQ(areasOf(R"({"physics": [{"x": 0, "y": 0}, {"x": 4, "y": -2}, {"x": 4, "y": 0}]})").physics, wedge);
    // Multibodies are flat lists in which each two numbers make a point, so six numbers give the
    // three corners of the wedge.
    EXPECT_EQ(areasOf(R"({"multibodies": [[0, 0, 4, -2, 4, 0]]})").multibodies, std::vector(1, wedge));
    EXPECT_EQ(areasOf(R"({"perch": {"x": 1, "y": -9, "w": 30, "h": 5}})").perch->offset, (Vec2{1, -9}));
}

TEST(BlockTypesTest, ReportsMissingAndSharedSoundsButLoadsTheRecords) {
    // The report is printed while the catalogue is constructed, so capturing has to start before
    // that.
    testing::internal::CaptureStdout();
    const BlockTypes catalogue(
        ParseJson(R"({"burro": {"sound": "donkey"}, "donkey": {"sound": "donkey"}, "snail": {}})"));
    // Burro and donkey share a sound, which is reported once; a snail without one gets its own
    // line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "loaded game.blocks\ndonkey DUPLICATE SOUND\nsnail HAS NO SOUND\n");
    EXPECT_EQ(catalogue.List().size(), 3U);
}

TEST(BlockTypesTest, EveryBakedRecordHasItsSpokenWord) {
    Storage storage(ResourceFolder(), {});
    const BlockTypes catalogue(storage);
    for (const BlockType& block : catalogue.List()) {
        EXPECT_TRUE(storage.Exists("sounds/items/" + block.sound + ".mp3", Folder::resources)) << block.sound;
    }
}

}  // namespace
}  // namespace qalam
