#include "userdata/PlayerFiles.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "libs/utils.h"

namespace qalam {
namespace {

bool removeWithCopies(Storage& storage, const std::string& path) {
    const bool removed = storage.Remove(path + ".bad") && storage.Remove(path + ".tmp") && storage.Remove(path);
    Log("{} {}", removed ? "removed" : "could not remove", path);
    return removed;
}

}  // namespace

std::string PlayerFile(int player, std::string_view name) {
    return fmt::format("users/{}/{}", player, name);
}

bool DeletePlayerFiles(Storage& storage, int player) {
    bool recordsGone = true;
    for (const std::string_view name : playerFiles::all) {
        if (name != playerFiles::world) recordsGone &= removeWithCopies(storage, PlayerFile(player, name));
    }
    return recordsGone && removeWithCopies(storage, PlayerFile(player, playerFiles::world));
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
