/*
 * Bakes small records written into a temporary folder and compares the resulting JSON, or the
 * ContentError thrown, with what is expected. Single records go through BakeCatalogue, which draws
 * on their text, a curriculum of words and a few stub pictures. The table of faults merges one
 * change at a time into the same sound lion. Rules that span several records are tried on
 * CheckWholeCatalogue instead, with records and letters built in memory.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "data/Catalogue.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Must stay free of faults itself: the fault cases change one thing in it, and a second fault
// could be reported in place of the expected one.
constexpr auto lion = R"({"rank": 1, "defaultAnimation": "walk", "physicsClasses": ["animal"],
                          "physics": {"filteredClasses": ["animal"]}})";

class DataBakeTest : public testing::Test {
protected:
    DataBakeTest() {
        write("art/lion.json", R"({"width": 150, "height": 100, "animations": {"walk": {}}})");
        // Without a height, for the case that expects "no width or no height".
        write("art/flat.json", R"({"width": 150, "animations": {"walk": {}}})");
        // Frame indices count from 1: the icons share the 110 by 90 frame, and "wood" is the 78 by
        // 38 frame that was trimmed from 80 by 40.
        write("art/ui1.json", R"({"frameIndex": {"icons/lion": 1, "icons/wood": 1, "icons/noon": 1, "wood": 2}, "sheet":
            {"frames": [{"width": 110, "height": 90}, {"width": 78, "height": 38, "sourceWidth": 80, "sourceHeight": 40}]}})");
    }

    Path write(const std::string& name, std::string_view text) {
        WriteFile(folder.Path() / name, text);
        return folder.Path() / name;
    }

    // The type reaches the bake through the file name alone, and the result is keyed by it. A type
    // the curriculum does not list is refused, as the unicorn case shows.
    json bake(const std::string& type, std::string_view text) {
        const Curriculum curriculum{.letterOfType = {{"lion", "alif"}, {"wood", "kha2"}, {"noon", "zaa2"}}};
        return BakeCatalogue({write(type + ".json", text)}, curriculum, Pictures(folder.Path())).at(type);
    }

    qalam::TemporaryFolder folder;
};

TEST_F(DataBakeTest, AnAnimalGetsItsBodyFromItsDrawing) {
    const json record = bake("lion", lion);
    EXPECT_EQ(record["letter"], "alif");
    EXPECT_EQ(record["filename"], "art/lion.json");

    const double radius = record["physics"]["radius"];
    EXPECT_GT(radius, 50);
    // The picture is 100 high, so its lower edge lies 50 below its centre. An offset of radius -
    // 50 puts that edge level with the bottom of the round body.
    EXPECT_DOUBLE_EQ(record["spriteOffset"]["y"].get<double>() + 50, radius);
    // Density makes up for size: area times density comes to 5000 here whatever the radius. A
    // radius of 60, for instance, would need a density of about 0.44.
    EXPECT_NEAR(std::numbers::pi * radius * radius * record["physics"]["density"].get<double>() / 10000, 0.5, 1e-6);
}

TEST_F(DataBakeTest, OtherRecordsAreSizedByTheirUntrimmedFrameOrTheirIcon) {
    const json wood = bake("wood", R"({"rank": 1, "height": 20, "physicsClasses": ["solid"], "physics": {}})");
    // The untrimmed 80 by 40 scaled to the given height of 20 is 40 by 20, centred on the origin.
    // The trimmed frame would give a width of about 41, and the icon one of about 24.
    EXPECT_EQ(wood["areas"]["physics"], json::parse(R"({"x": -20, "y": -10, "w": 40, "h": 20})"));

    const json noon = bake("noon", R"({"rank": 1, "classes": ["effect"]})");
    // No frame is called plain "noon", so the width comes from "icons/noon".
    EXPECT_EQ(noon["width"], 110);
    EXPECT_FALSE(noon.contains("filename"));
}

TEST_F(DataBakeTest, AFaultyRecordIsRefusedWithItsFileAndTheNameAtFault) {
    // The first multibody bends inwards at (2, 2). The second is convex, its points lying on y = x
    // * x, but has nine of them. The last area has two points and so encloses nothing.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"physics": {"raduis": 4}})", "unknown key physics/raduis"},
        {R"({"rank": null})", "rank must be given"},
        {R"({"rank": 6})", "rank must be a whole number"},
        {R"({"layer": "middle"})", "layer must be one of"},
        {R"({"classes": ["big", "big"]})", "classes must be free of repeats"},
        {R"({"defaultAnimation": "Walk"})", "no animation Walk"},
        {R"({"image": "icons/loin"})", "icons/loin"},
        {R"({"filename": "art/flat.json"})", "no width or no height"},
        {R"({"physicsClasses": null})", "falls through the ground"},
        {R"({"physics": {"filteredClasses": null}})", "must pass through"},
        {R"({"pickable": true})", "pickable"},
        {R"({"classes": ["sticky"]})", "sticky"},
        {R"({"classes": ["perch"]})", "areas/perch"},
        {R"({"areas": {"multibodies": [[0, 0, 9, 0, 2, 2, 0, 9]]}})", "areas/multibodies/0 must be a convex"},
        {R"({"areas": {"multibodies": [[0, 0, 1, 1, 2, 4, 3, 9, 4, 16, 5, 25, 6, 36, 7, 49, 8, 64]]}})", "3 to 8"},
        {R"({"areas": {"physics": [{"x": 0, "y": 0}, {"x": 9, "y": 0}]}})", "areas/physics must be a convex"},
    };
    for (const auto& [change, message] : faults) {
        // Parsed afresh for each case, so changes do not add up. A merge patch removes a key set
        // to null, replaces arrays whole and merges objects key by key: "raduis" lands beside
        // filteredClasses.
        json record = json::parse(lion);
        record.merge_patch(json::parse(change));
        EXPECT_THAT([&] { bake("lion", record.dump()); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("lion.json"), HasSubstr(message))));
    }
    // A parsed object holds one value for each key, so a repeated key can be tried only as raw
    // text.
    EXPECT_THAT([&] { bake("lion", R"({"rank": 1, "rank": 2})"); }, ThrowsMessage<ContentError>(HasSubstr("twice")));
    EXPECT_THAT([&] { bake("unicorn", lion); }, ThrowsMessage<ContentError>(HasSubstr("words lacks unicorn")));
}

/// Each level has one letter, with an allfood block and four others.
class WholeCatalogueTest : public testing::Test {
protected:
    // The fault table below picks records by position. Each level adds five, bread first: level 1
    // has 0 to 4, level 2 has 5 to 9 and level 3 starts at 10. The chimera must stay last.
    WholeCatalogueTest() {
        for (int level = 1; level <= levelCount; ++level) {
            const std::string letter = "letter" + std::to_string(level);
            letters.push_back({letter, level, {formNames.begin(), formNames.end()}});
            add("bread", letter).entries["classes"] = {"allfood"};
            for (int i = 0; i < 4; ++i) add("toy", letter);
        }
        for (const char* type : typesMade) add(type, "letter1");
        Record& chimera = add("chimera", "letter1");
        // The chimera is the one record here with the class animal or the physics class solid, so
        // taking either list away leaves that class without a record.
        chimera.entries["classes"] = classesSought;
        chimera.entries["physicsClasses"] = {"solid"};
    }

    // The reference points into the vector, and the next call may move the records, so use it
    // before adding another.
    Record& add(const std::string& type, const std::string& letter) {
        return records.emplace_back(Record{"catalogue/" + type + ".json", {{"letter", letter}, {"rank", 1}}});
    }

    std::vector<Letter> letters;
    std::vector<Record> records;
};

TEST_F(WholeCatalogueTest, RecordsMustFitEachOtherAndEveryStage) {
    EXPECT_NO_THROW(CheckWholeCatalogue(records, letters));

    // Record 6 is a toy of level 2: at rank 2 it drops out of stage 1 and leaves four blocks.
    // Record 10 is the bread of level 3, its one block of class allfood.
    const std::tuple<std::size_t, const char*, const char*> faults[] = {
        {6, R"({"rank": 2})", "stage 1 of level 2 offers fewer than five"},
        {10, R"({"classes": null})", "stage 1 of level 3 offers no block of class allfood"},
        {0, R"({"foodClass": "ambrosia"})", "bread.json: no record is of its foodClass ambrosia"},
        {0, R"({"physics": {"filteredClasses": ["ghost"]}})", "physics class \"ghost\""},
        {records.size() - 1, R"({"classes": null})", "no record is of class animal"},
        {records.size() - 1, R"({"physicsClasses": null})", "no record has the physics class \"solid\""},
    };
    for (const auto& [index, change, message] : faults) {
        auto changed = records;
        changed[index].entries.merge_patch(json::parse(change));
        EXPECT_THAT([&] { CheckWholeCatalogue(changed, letters); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }

    // Level 4 has this one letter, so no other can make up for the forms it loses.
    letters[3].forms = {"isolated", "final"};
    EXPECT_THAT([&] { CheckWholeCatalogue(records, letters); },
                ThrowsMessage<ContentError>(HasSubstr("stage 2 of level 4")));
}

}  // namespace
}  // namespace bake
