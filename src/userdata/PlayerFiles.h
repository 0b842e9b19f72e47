#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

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
}  // namespace playerFiles

/// The path of one of a player's files in the documents folder.
std::string PlayerFile(int player, std::string_view name);

/// Removes all of a player's files, with their damaged and half-written copies. False when one of them is still there;
/// the world then stays as well, so that the player still counts as in use and can be deleted again.
bool DeletePlayerFiles(Storage& storage, int player);

/// Names that are kept in a document as an object of name to true.
using Marks = std::set<std::string, std::less<>>;

Marks LoadMarks(Storage& storage, std::string_view path);
bool SaveMarks(Storage& storage, std::string_view path, const Marks& marks);

}  // namespace qalam
