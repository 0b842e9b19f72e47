/*
 * Builds the paths of a player's files, tells whether a player has a world, deletes a player's
 * files, and turns sets of marks into JSON and back. Deletion ends with the world, because that is
 * the file by which HasWorld recognises a player.
 */
#include "userdata/PlayerFiles.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "libs/utils.h"

namespace qalam {
namespace {

constexpr std::string_view draft = ".tmp";

bool removeKeptCopies(Storage& storage, const std::string& path) {
    bool removed = true;
    for (int copy = 1; removed && storage.Exists(KeptCopy(path, copy), Folder::documents); ++copy) {
        removed = storage.Remove(KeptCopy(path, copy));
    }
    return removed;
}

// The chain stops at the first failure and takes the file itself last, so the file is still there
// when one of its copies could not be removed.
bool removeWithCopies(Storage& storage, const std::string& path) {
    const std::string waiting = path + std::string(playerFiles::waiting);
    const bool removed = removeKeptCopies(storage, path) && storage.Remove(waiting + std::string(draft)) &&
                         storage.Remove(waiting) && storage.Remove(path + std::string(draft)) && storage.Remove(path);
    Log("{} {}", removed ? "removed" : "could not remove", path);
    return removed;
}

}  // namespace

std::string PlayerFile(int player, std::string_view name) {
    return fmt::format("users/{}/{}", player, name);
}

std::string KeptCopy(std::string_view path, int copy) {
    return copy == 1 ? fmt::format("{}.bad", path) : fmt::format("{}.bad{}", path, copy);
}

// A waiting world counts only together with the journal. Without one, it belongs to a save that
// was never completed.
bool HasWorld(const Storage& storage, int player) {
    const std::string world = PlayerFile(player, playerFiles::world);
    return storage.Exists(world, Folder::documents) ||
           (storage.Exists(PlayerFile(player, playerFiles::journal), Folder::documents) &&
            storage.Exists(world + std::string(playerFiles::waiting), Folder::documents));
}

// The journal goes first, so that nothing waiting is put in place once the files are gone.
bool DeletePlayerFiles(Storage& storage, int player) {
    const std::string journal = PlayerFile(player, playerFiles::journal);
    bool recordsGone = storage.Remove(journal + std::string(draft)) && storage.Remove(journal);
    for (const std::string_view name : playerFiles::all) {
        // The &= still calls the removal after an earlier failure, so one stubborn file does not
        // keep the others from being deleted.
        if (name != playerFiles::world) recordsGone &= removeWithCopies(storage, PlayerFile(player, name));
    }
    return recordsGone && removeWithCopies(storage, PlayerFile(player, playerFiles::world));
}

Marks MarksFromJson(const Json& saved) {
    Marks marks;
    for (const std::string_view name : Keys(saved)) {
        // A name whose value is false or no boolean at all is dropped, and the rest are kept.
        if (ReadBool(Member(saved, name)).value_or(false)) marks.emplace(name);
    }
    return marks;
}

Json MarksToJson(const Marks& marks) {
    // Starting from an object makes an empty set save as {} and not as null, which would not read
    // back as an object.
    Json saved = Json::object();
    for (const std::string& name : marks) saved[name] = true;
    return saved;
}

bool SaveMarks(Storage& storage, std::string_view path, const Marks& marks) {
    return saveJSON(storage, path, MarksToJson(marks));
}

}  // namespace qalam
