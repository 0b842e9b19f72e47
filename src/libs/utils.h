#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/system/Json.h"
#include "engine/system/Storage.h"

namespace qalam {

/// Constructs an object and then initialises it, so that `Initialize` runs as the most derived kind.
template <class T, class... Arguments>
std::unique_ptr<T> clone(Arguments&&... arguments) {
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    object->Initialize();
    return object;
}

/// True when the object is a `Class`, or of a kind derived from it.
template <class Class, class T>
bool isa(const T& object) {
    return dynamic_cast<const Class*>(&object) != nullptr;
}

/// Records are values, so a copy shares nothing with its source.
template <class T>
T deepcopy(const T& record) {
    return record;
}

std::optional<std::string> loadFile(const Storage& storage, std::string_view path, Folder folder = Folder::resources);

/// An empty object for a file that is missing or cannot be read, null for invalid JSON. A player's files are read
/// with more care, by `PlayerFolder`.
Json loadJSON(Storage& storage, std::string_view path, Folder folder = Folder::resources);

/// Both replace a document whole. A failure is logged, returns false and leaves the old document as it was.
bool saveFile(Storage& storage, std::string_view path, std::string_view text);
bool saveJSON(Storage& storage, std::string_view path, const Json& value);

/// The index of the weight drawn, or nothing when the weights total 0. The draw is a whole number whenever the total
/// allows one, so a weight below 1 may be out of reach.
std::optional<std::size_t> WeightedRandom(std::span<const double> weights, Random& random);

/// The same draw over a list of entries, each weighed by `weightOf`.
template <class List, class Weigh>
std::optional<std::size_t> WeightedRandom(const List& entries, Weigh weightOf, Random& random) {
    std::vector<double> weights;
    for (const auto& entry : entries) weights.push_back(weightOf(entry));
    return WeightedRandom(weights, random);
}

}  // namespace qalam
