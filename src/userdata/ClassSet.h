#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Name.h"

namespace qalam {

/// The class names of a record or an entity, in the order in which they were added.
class ClassSet {
public:
    ClassSet() = default;
    ClassSet(std::initializer_list<Name> initial) {
        for (const Name& name : initial) Add(name);
    }

    // Every sighting asks about many classes and nearly every answer is no, which one bit test settles.
    bool Has(const Name& name) const {
        return (summary & BitOf(name)) != 0 && std::find(begin(), end(), name) != end();
    }

    void Add(const Name& name) {
        if (Has(name)) return;
        names.push_back(name);
        summary |= BitOf(name);
    }

    bool Empty() const { return names.empty(); }
    /// Has no bit of `bits` only when it has none of the names whose `BitOf` went into them.
    bool MayHaveAny(std::uint64_t bits) const { return (summary & bits) != 0; }
    static constexpr std::uint64_t BitOf(const Name& name) { return std::uint64_t{1} << (name.Hash() % 64); }
    std::vector<Name>::const_iterator begin() const { return names.begin(); }
    std::vector<Name>::const_iterator end() const { return names.end(); }

private:
    std::uint64_t summary = 0;
    std::vector<Name> names;
};

}  // namespace qalam
