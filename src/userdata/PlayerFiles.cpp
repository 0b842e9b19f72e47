#include "userdata/PlayerFiles.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "libs/utils.h"

namespace qalam {

std::string PlayerFile(int player, std::string_view name) {
    return fmt::format("users/{}/{}", player, name);
}

Marks LoadMarks(Storage& storage, std::string_view path) {
    const Json saved = loadObject(storage, path);
    Marks marks;
    for (const std::string_view name : Keys(saved)) {
        if (ReadBool(Member(saved, name)).value_or(false)) marks.emplace(name);
    }
    return marks;
}

bool SaveMarks(Storage& storage, std::string_view path, const Marks& marks) {
    Json saved = Json::object();
    for (const std::string& name : marks) saved[name] = true;
    return saveJSON(storage, path, saved);
}

}  // namespace qalam
