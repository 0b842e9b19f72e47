#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/system/Json.h"
#include "engine/system/Storage.h"

namespace qalam {

inline constexpr int playerCount = 4;

/// The names of the documents that each player has.
namespace playerFiles {
inline constexpr std::string_view world = "gamestate.json";
inline constexpr std::string_view letters = "letters.json";
inline constexpr std::string_view levels = "levels.json";
inline constexpr std::string_view blocks = "blocks.json";
inline constexpr std::string_view sounds = "sounds.json";
inline constexpr std::array all{world, letters, levels, blocks, sounds};

/// Written last by a save, it names the files whose new versions wait beside them, as NAME + `waiting`, to be put in
/// place. While it is there, those versions are the player's files.
inline constexpr std::string_view journal = "saving.json";
inline constexpr std::string_view waiting = ".new";
}  // namespace playerFiles

/// The path of one of a player's files in the documents folder.
std::string PlayerFile(int player, std::string_view name);

/// Where the nth copy of a damaged file is kept, from 1 on: NAME.bad, NAME.bad2 and so on.
std::string KeptCopy(std::string_view path, int copy);

/// True while the player has a world saved: in its place, or waiting beside it for a save that was made but cut short
/// before it was put in place, which the next visit finishes.
bool HasWorld(const Storage& storage, int player);

/// Removes all of a player's files, with their damaged, waiting and half-written copies. False when one of them is
/// still there; the world then stays as well, so that the player still counts as in use and can be deleted again.
bool DeletePlayerFiles(Storage& storage, int player);

/// Names that are kept in a document as an object of name to true.
using Marks = std::set<std::string, std::less<>>;

Marks MarksFromJson(const Json& saved);
Json MarksToJson(const Marks& marks);
/// Writes a file of marks by itself, outside of any save.
bool SaveMarks(Storage& storage, std::string_view path, const Marks& marks);

}  // namespace qalam
