/*
 * Looks up, completes and tests a record's entries through JSON pointers made from slash-separated
 * paths.
 */
#include "data/Record.h"

namespace bake {

using nlohmann::json;

const json& Record::At(const std::string& path) const {
    // Static, because At returns a reference to it that outlives the call.
    static const json absent;
    const json::json_pointer pointer("/" + path);
    return entries.contains(pointer) ? entries.at(pointer) : absent;
}

void Record::FillIn(const std::string& path, json value) {
    // An explicit null counts as absent and is replaced too.
    if (!Has(path)) entries[json::json_pointer("/" + path)] = std::move(value);
}

bool Record::Is(std::string_view className) const {
    const auto lists = [className](const json& names) {
        // An absent list is null, which iterates as empty.
        return std::count(names.begin(), names.end(), json(className)) > 0;
    };
    return Type() == className || lists(At("classes")) || lists(At("physicsClasses"));
}

void Record::Require(bool condition, const std::string& problem) const {
    if (!condition) throw ContentError(file, problem);
}

}  // namespace bake
