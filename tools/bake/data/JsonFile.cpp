/*
 * Parses a JSON file with a callback that refuses repeated keys, which the parser alone would
 * accept.
 */
#include "data/JsonFile.h"

#include <set>

namespace bake {

using nlohmann::json;

json ReadJsonFile(const Path& file) {
    // Holds one set of keys for each object still open, innermost last, so a key may recur in a
    // nested or neighbouring object.
    std::vector<std::set<json>> openObjects;
    const auto refuseRepeatedKeys = [&](int, json::parse_event_t event, json& value) {
        if (event == json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == json::parse_event_t::object_end) openObjects.pop_back();
        if (event == json::parse_event_t::key && !openObjects.back().insert(value).second) {
            throw ContentError(file, "gives " + value.dump() + " twice");
        }
        return true;
    };
    try {
        return json::parse(ReadFile(file), refuseRepeatedKeys);
    } catch (const json::exception& error) {
        throw ContentError(file, error.what());
    }
}

}  // namespace bake
