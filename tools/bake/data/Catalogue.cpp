/*
 * Bakes record files into one JSON catalogue keyed by type and, once the set is complete, checks
 * the records against each other. The checks cover physics classes, names that must resolve, and
 * the blocks that each stage of each level can offer. The first rule that is broken throws, so no
 * catalogue is returned then.
 */
#include "data/Catalogue.h"

#include <fmt/core.h>

namespace bake {
namespace {

using nlohmann::json;
using Records = std::vector<Record>;

constexpr std::size_t mostPhysicsClasses = 16;
/// Four icons, and a different one to replace any of them.
constexpr std::size_t fewestBlocksOnOffer = 5;

void require(const Records& records, bool condition, const std::string& problem) {
    // Blames the folder, since the problem lies with the set and not with one file. There must be
    // at least one record.
    if (!condition) throw ContentError(records.front().file.parent_path(), problem);
}

bool anyIs(const Records& records, const std::string& className) {
    return std::ranges::any_of(records, [&](const Record& record) { return record.Is(className); });
}

void checkPhysicsClasses(const Records& records) {
    std::set<json> physicsClasses;
    for (const Record& record : records) {
        for (const json& name : record.At("physicsClasses")) physicsClasses.insert(name);
        // Checked after each record, so the error names the one that brings the seventeenth class.
        // A class that several records share counts once.
        record.Require(physicsClasses.size() <= mostPhysicsClasses, "brings one physics class too many");
    }
    // What the game's own bodies, such as the lift's platform, collide as.
    require(records, physicsClasses.contains("solid"), "no record has the physics class \"solid\"");
    // Needs a second pass, because a record may filter a class that only a later record brings.
    for (const Record& record : records) {
        for (const json& name : record.At("physics/filteredClasses")) {
            record.Require(physicsClasses.contains(name), "no record has the physics class " + name.dump());
        }
    }
}

void checkNames(const Records& records) {
    for (const std::string type : typesMade) {
        require(records, std::ranges::count(records, type, &Record::Type) > 0, "the game needs the type " + type);
    }
    for (const std::string name : classesSought)
        require(records, anyIs(records, name), "no record is of class " + name);
    for (const Record& record : records) {
        // A record without a foodClass falls back on "allfood", which must then exist as well.
        const auto food = record.entries.value("foodClass", "allfood");
        record.Require(anyIs(records, food), "no record is of its foodClass " + food);
    }
}

// A block that the stage has reached weighs 1 or more, so the whole-number draw cannot step over it. Others may come
// up early, but only these are sure to.
Records offered(const Records& records, const Letter& letter, int stage) {
    Records blocks;
    std::ranges::copy_if(records, std::back_inserter(blocks), [&](const Record& record) {
        // A block counts from the stage of its rank onwards: rank 3 is left out at stage 2 and
        // included at stages 3 and 4.
        return record.At("letter") == letter.name && record.At("rank") <= stage;
    });
    return blocks;
}

void checkStage(const Records& records, const std::vector<Letter>& letters, int level, int stage) {
    Records blocks;
    for (const Letter& letter : letters) {
        // Only letters taught by this point add blocks, so a stage can fail although the catalogue
        // has plenty for other letters.
        if (letter.IsTaught(level, stage))
            std::ranges::move(offered(records, letter, stage), std::back_inserter(blocks));
    }
    const std::string where = fmt::format("stage {} of level {}", stage, level);
    require(records, blocks.size() >= fewestBlocksOnOffer, where + " offers fewer than five blocks");
    require(records, anyIs(blocks, "allfood"), where + " offers no block of class allfood");
}

}  // namespace

json BakeCatalogue(const std::vector<Path>& files, const Curriculum& curriculum, const Pictures& pictures) {
    Records records;
    json catalogue = json::object();
    for (const Path& file : files) {
        // The reference holds only until the next emplace_back may move the records, so it is used
        // at once.
        const Record& record = records.emplace_back(BakeRecord(file, curriculum, pictures));
        catalogue[record.Type()] = record.entries;
    }
    // A bake of only some files skips these checks, which would complain about records that were
    // not given.
    if (records.size() == curriculum.letterOfType.size()) CheckWholeCatalogue(records, curriculum.letters);
    return catalogue;
}

void CheckWholeCatalogue(const Records& records, const std::vector<Letter>& letters) {
    checkPhysicsClasses(records);
    checkNames(records);
    for (const Letter& letter : letters) {
        // A block offered at stage 1 is offered at all later stages too, so no letter is ever
        // taught without one.
        require(records, !offered(records, letter, 1).empty(), letter.name + " has no block of rank 1");
    }
    // Tries each pair of level and stage, both ends included, since the letters taught depend on
    // both.
    for (int level = 1; level <= levelCount; ++level) {
        for (int stage = 1; stage <= lastStage; ++stage) checkStage(records, letters, level, stage);
    }
}

}  // namespace bake
