#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Name.h"

namespace qalam {

/// Which animation an entity blends to when it enters a mood.
class MoodAnimations {
public:
    struct Entry {
        Name mood;
        Name animation;
    };

    MoodAnimations(std::initializer_list<Entry> initial = {}) : entries(initial) {}

    Name& operator[](const Name& mood) {
        const auto entry = std::ranges::find(entries, mood, &Entry::mood);
        return (entry != entries.end() ? *entry : entries.emplace_back(Entry{mood, {}})).animation;
    }

    /// The empty name for a mood that has no animation.
    Name Of(const Name& mood) const {
        const auto entry = std::ranges::find(entries, mood, &Entry::mood);
        return entry != entries.end() ? entry->animation : Name();
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace qalam
