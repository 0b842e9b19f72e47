/*
 * Reads and writes a player's files as one map from path to bytes, so that a test can copy,
 * damage, compare and put back a whole save.
 */
#pragma once

#include <map>

#include "support/Harness.h"
#include "userdata/PlayerFiles.h"

namespace qalam {

/// The bytes of each of a player's files, by path.
using PlayerDocuments = std::map<std::string, std::string>;

// A file that cannot be read is left out of the map, so the map's size tells how many were found.
inline PlayerDocuments ReadDocuments(const Storage& storage, int player = 1) {
    PlayerDocuments documents;
    for (const std::string_view name : playerFiles::all) {
        const std::string path = PlayerFile(player, name);
        if (const auto bytes = storage.Read(path, Folder::documents)) documents[path] = *bytes;
    }
    return documents;
}

inline PlayerDocuments ReadDocuments(Harness& harness, int player = 1) {
    return ReadDocuments(harness.GetContext().storage, player);
}

// Only the paths in the map are written; the player's other files stay where they are.
inline void WriteDocuments(Harness& harness, const PlayerDocuments& documents) {
    for (const auto& [path, bytes] : documents) Require(harness.GetContext().storage.Write(path, bytes), "{}", path);
}

}  // namespace qalam
