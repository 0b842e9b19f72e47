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
        return (summary & bitOf(name)) != 0 && std::find(begin(), end(), name) != end();
    }

    void Add(const Name& name) {
        if (Has(name)) return;
        names.push_back(name);
        summary |= bitOf(name);
    }

    bool Empty() const { return names.empty(); }
    std::vector<Name>::const_iterator begin() const { return names.begin(); }
    std::vector<Name>::const_iterator end() const { return names.end(); }

private:
    static constexpr std::uint64_t bitOf(const Name& name) { return std::uint64_t{1} << (name.Hash() % 64); }

    std::uint64_t summary = 0;
    std::vector<Name> names;
};

}  // namespace qalam
