/*
 * Loads the catalogue into one list and answers lookups by type, class and letter from indexes of
 * pointers into it. A first pass reads the records and collects the physics classes; a second
 * computes the collision filters and fills the indexes. The list must not change after that, or
 * the pointers would no longer hold.
 */
#include "userdata/BlockTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "libs/utils.h"

namespace qalam {

BlockTypes::BlockTypes(Storage& storage) : BlockTypes(loadJSON(storage, "data/blocks.json")) {}

BlockTypes::BlockTypes(const Json& catalogue) {
    Log("loaded game.blocks");
    for (const std::string_view type : Keys(catalogue)) {
        BlockType block = BlockType::FromJson(Name(type), Member(catalogue, type));
        // Has to come before the block joins the list, or it would find its own sound there and be
        // reported as a duplicate.
        reportSound(block);
        assignBits(block);
        list.push_back(std::move(block));
    }
    // Waits for the whole list, because a growing vector moves its records away from the pointers
    // in the indexes, and because a block may filter a physics class that only a later record
    // brings.
    for (BlockType& block : list) {
        if (block.physics) block.physics->filter = getFilter(block.physicsClasses, block.physics->filteredClasses);
        addToIndexes(block);
    }
}

const BlockType* BlockTypes::Find(Name type) const {
    const BlockList& found = lookUp(types, type);
    return found.empty() ? nullptr : found.front();
}

const BlockType& BlockTypes::Get(Name type) const {
    const BlockType* block = Find(type);
    Require(block != nullptr, "the catalogue has no block type {}", type.Text());
    return *block;
}

CollisionFilter BlockTypes::getFilter(const std::vector<Name>& categories, const std::vector<Name>& filtered) const {
    // Categories at positions 0 and 2 give the bits 1 + 4 = 5; a filtered class at position 1
    // gives the mask ~2, or 0xFFFD. With nothing filtered the mask is 0xFFFF.
    return {.categoryBits = bitsOf(categories), .maskBits = static_cast<std::uint16_t>(~bitsOf(filtered))};
}

void BlockTypes::reportSound(const BlockType& block) const {
    if (block.sound.empty()) {
        Log("{} HAS NO SOUND", block.type.Text());
    } else if (std::ranges::find(list, block.sound, &BlockType::sound) != list.end()) {
        Log("{} DUPLICATE SOUND", block.type.Text());
    }
}

void BlockTypes::assignBits(const BlockType& block) {
    constexpr int bitCount = 16;
    for (const Name& name : block.physicsClasses) physicsClasses.Add(name);
    // The bits of a seventeenth class would be lost in the 16-bit result of bitsOf.
    Require(std::ranges::distance(physicsClasses) <= bitCount, "{} brings too many physics classes", block.type.Text());
}

void BlockTypes::addToIndexes(const BlockType& block) {
    types[block.type.Hash()].push_back(&block);
    letters[block.letter.Hash()].push_back(&block);
    for (const Name& name : block.classes) classes[name.Hash()].push_back(&block);
}

std::uint16_t BlockTypes::bitsOf(const std::vector<Name>& names) const {
    unsigned bits = 0;
    unsigned bit = 1;
    for (const Name& physicsClass : physicsClasses) {
        if (std::ranges::count(names, physicsClass) > 0) bits |= bit;
        bit <<= 1;
    }
    return static_cast<std::uint16_t>(bits);
}

const BlockList& BlockTypes::lookUp(const Index& index, Name key) {
    // One shared empty list, so that a missing key can be answered by reference without adding it
    // to the index.
    static const BlockList none;
    const auto found = index.find(key.Hash());
    return found == index.end() ? none : found->second;
}

}  // namespace qalam
