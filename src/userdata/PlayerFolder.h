#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "userdata/PlayerFiles.h"

namespace qalam {

/// A player's files, read with care and saved all together: the next start finds every file of one save, or of the
/// save before it.
class PlayerFolder {
public:
    /// The files of one save, by name, with what each is to hold.
    using Files = std::vector<std::pair<std::string_view, Json>>;

    /// Puts in place a save that was committed but cut short before all its files were.
    PlayerFolder(Storage& storage, int player);

    /// An empty object for a file that is not there, and also for one that cannot be read, which is then left as it
    /// is and never saved over. Null for one that cannot be decoded, which is kept aside.
    Json Read(std::string_view name);
    /// A file that holds one object. Anything else that was read is kept aside, and reads as an empty object.
    Json ReadObject(std::string_view name);
    /// Moves a file that was read but cannot be understood out of the way of the next save, beside any kept before.
    void KeepAside(std::string_view name);

    /// Writes the files, all or none, skipping those that must be left as they are. False unless all were written;
    /// a save that failed leaves the files as they were, and the next one tries again.
    bool Save(const Files& files);

private:
    std::string pathOf(std::string_view name) const { return PlayerFile(player, name); }
    std::string waitingPathOf(std::string_view name) const;
    FileRead readWithRetries(const std::string& path) const;
    void readJournal();
    bool putWaitingInPlace();
    void leaveAsItIs(std::string_view name, const std::string& why);

    Storage& storage;
    int player;
    /// The files that a committed save has still to put in place.
    std::vector<std::string> waiting;
    bool journalOnDisk = false;
    /// Files that this visit may not write, since what the game holds did not come from them.
    Marks untouchable;
    /// Set when it cannot be told which files are the player's; nothing is then saved until the next start.
    bool sealed = false;
};

}  // namespace qalam
