/*
 * Reads and saves a player's files so that a save cut short counts either wholly or not at all.
 * The constructor reads the journal before any other file, and the names in it fill the waiting
 * list. putWaitingInPlace then renames each waiting version over its file and removes the journal
 * last; until a name is done, reading uses its waiting version. Save runs that step both before it
 * writes and after its own journal is written. Files that could not be read or kept aside are
 * skipped by later saves.
 */
#include "userdata/PlayerFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qalam {
namespace {

/// A disk that fails now and then often reads at the next attempt.
constexpr int readAttempts = 3;
/// Beyond this many damaged copies of one file, the last damaged file stays in place.
constexpr int keptCopiesAtMost = 100;

bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

PlayerFolder::PlayerFolder(Storage& storage, int player) : storage(storage), player(player) {
    readJournal();
}

Json PlayerFolder::Read(std::string_view name) {
    const std::string path = holds(waiting, name) ? waitingPathOf(name) : pathOf(name);
    Log("loading json {}", path);
    const FileRead file = readWithRetries(path);
    if (file.Missing()) return Json::object();
    if (!file.bytes) {
        leaveAsItIs(name, std::strerror(file.error));
        return Json::object();
    }
    Json value = ParseJson(*file.bytes);
    if (value.is_null()) KeepAside(name);
    return value;
}

Json PlayerFolder::ReadObject(std::string_view name) {
    Json value = Read(name);
    if (value.is_object()) return value;
    // Read has already dealt with a null. A second KeepAside would find nothing left to move and
    // would bar the name from saving.
    if (!value.is_null()) KeepAside(name);
    return Json::object();
}

void PlayerFolder::KeepAside(std::string_view name) {
    const std::string path = holds(waiting, name) ? waitingPathOf(name) : pathOf(name);
    for (int copy = 1; copy <= keptCopiesAtMost; ++copy) {
        // The name comes from the file's own path even when the waiting version is moved, so a
        // damaged levels.json.new is kept as levels.json.bad.
        const std::string kept = KeptCopy(pathOf(name), copy);
        if (storage.RenameToFreeName(path, kept)) {
            Log("{} is damaged, kept as {}", path, kept);
            return;
        }
        // Only a name already taken is worth trying the next number for. No other call may come
        // between the rename and this test, since it could change errno.
        if (errno != EEXIST) break;
    }
    leaveAsItIs(name, "it is damaged and could not be kept aside");
}

// Every new version waits beside its file until the journal that names them all is in place: that is the moment at
// which the save is made. Only then do they replace the old files, one by one.
bool PlayerFolder::Save(const Files& files) {
    if (sealed) {
        Log("nothing of player {} is saved, since it cannot be told which of the files are the last save", player);
        return false;
    }
    // The previous save has to be finished first. Its journal would otherwise still name waiting
    // files that this save is about to overwrite, and the two saves would mix.
    if (!putWaitingInPlace()) {
        Log("the last save of player {} is not in place yet, so this one is not made", player);
        return false;
    }

    Json written = Json::array();
    for (const auto& [name, value] : files) {
        if (untouchable.contains(name)) {
            Log("{} is not saved, and stays as it is", pathOf(name));
            continue;
        }
        // Waiting files left behind by a failure here have no effect, because no journal names
        // them.
        if (!storage.Write(waitingPathOf(name), EncodeJson(value))) {
            Log("the save of player {} failed; the files stay as they were", player);
            return false;
        }
        written.push_back(name);
    }
    if (!storage.Write(pathOf(playerFiles::journal), EncodeJson({{"files", written}}))) {
        Log("the save of player {} failed; the files stay as they were", player);
        return false;
    }
    // From here the new versions are the player's files, so the members must say so before the
    // renaming, which may fail halfway.
    journalOnDisk = true;
    for (const Json& name : written) waiting.emplace_back(name.get<std::string>());
    if (!putWaitingInPlace()) Log("the save of player {} is made, and will be put in place at the next chance", player);
    // A skipped file makes this false although the save is made: of five files with one
    // untouchable, four are written.
    return written.size() == files.size();
}

std::string PlayerFolder::waitingPathOf(std::string_view name) const {
    return pathOf(name) + std::string(playerFiles::waiting);
}

FileRead PlayerFolder::readWithRetries(const std::string& path) const {
    FileRead file;
    for (int attempt = 1; attempt <= readAttempts; ++attempt) {
        file = storage.ReadFile(path, Folder::documents);
        if (file.bytes || file.Missing()) break;
        Log("could not read {}: {}", path, std::strerror(file.error));
    }
    return file;
}

void PlayerFolder::readJournal() {
    const std::string path = pathOf(playerFiles::journal);
    const FileRead journal = readWithRetries(path);
    if (journal.Missing()) return;
    if (!journal.bytes) {
        sealed = true;
        Log("{} cannot be read: the files are read as they are, and this visit saves nothing", path);
        return;
    }

    // This is set for a damaged journal too, so that putWaitingInPlace removes it even though it
    // yields no names.
    journalOnDisk = true;
    const Json saved = ParseJson(*journal.bytes);
    if (IsNull(saved)) Log("{} is damaged; the files are read as they are", path);
    for (const Json& name : Elements(Member(saved, "files"))) {
        const auto text = ReadText(name);
        // Only names of known documents are taken, and each once, whatever the journal holds.
        if (text && std::ranges::count(playerFiles::all, *text) > 0 && !holds(waiting, *text))
            waiting.emplace_back(*text);
    }
    if (!putWaitingInPlace()) Log("the last save of player {} is read from the files that wait", player);
}

// Each name leaves the list once its file is in place, so a call after a failure goes on where the
// last one stopped.
bool PlayerFolder::putWaitingInPlace() {
    while (!waiting.empty()) {
        const std::string& name = waiting.front();
        const std::string from = waitingPathOf(name);
        // A waiting file that is not there counts as done, since an earlier visit may have renamed
        // it before it was cut short.
        if (storage.Exists(from, Folder::documents) && !storage.Rename(from, pathOf(name))) return false;
        waiting.erase(waiting.begin());
    }
    // Removing the journal any earlier would leave the remaining waiting files without a record
    // that they belong to a finished save.
    if (journalOnDisk && !storage.Remove(pathOf(playerFiles::journal))) return false;
    journalOnDisk = false;
    return true;
}

void PlayerFolder::leaveAsItIs(std::string_view name, const std::string& why) {
    untouchable.emplace(name);
    Log("{} is left as it is, since {}: the game goes on without it, and does not save over it", pathOf(name), why);
}

}  // namespace qalam
