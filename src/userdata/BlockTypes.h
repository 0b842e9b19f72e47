#pragma once

#include <span>
#include <unordered_map>

#include "engine/system/Storage.h"
#include "userdata/BlockType.h"

namespace qalam {

/// Records of the catalogue, which outlives every such list.
using BlockList = std::vector<const BlockType*>;

/// The catalogue of block types. Every list that it gives is in the alphabetical order of the types.
class BlockTypes {
public:
    /// Reads "data/blocks.json".
    explicit BlockTypes(Storage& storage);
    explicit BlockTypes(const Json& catalogue);
    BlockTypes(const BlockTypes&) = delete;
    BlockTypes& operator=(const BlockTypes&) = delete;

    std::span<const BlockType> List() const { return list; }

    /// Null for an unknown type.
    const BlockType* Find(Name type) const;

    /// For a type that the game cannot do without.
    const BlockType& Get(Name type) const;

    const BlockList& OfClass(Name className) const { return lookUp(classes, className); }
    const BlockList& OfLetter(Name letter) const { return lookUp(letters, letter); }

    /// The filter of a body that is of some physics classes and passes through others.
    CollisionFilter getFilter(const std::vector<Name>& categories, const std::vector<Name>& filtered = {}) const;

private:
    using Index = std::unordered_map<std::uint64_t, BlockList>;

    void reportSound(const BlockType& block) const;
    void assignBits(const BlockType& block);
    void addToIndexes(const BlockType& block);
    std::uint16_t bitsOf(const std::vector<Name>& names) const;
    static const BlockList& lookUp(const Index& index, Name key);

    std::vector<BlockType> list;
    Index types;
    Index classes;
    Index letters;
    /// The position of a name is the number of its collision bit.
    ClassSet physicsClasses;
};

}  // namespace qalam
