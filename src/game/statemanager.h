#pragma once

namespace qalam {

class Game;

/// Keeps a player's world from one visit to the next.
namespace statemanager {

/// Writes the world and the player's records together. False when a file could not be written; they then all stay as
/// they were.
bool SaveGame(Game& game);

/// Restores whatever is sound of the saved world and its offers. Without a save, the world gets its starters.
void Load(Game& game);

}  // namespace statemanager
}  // namespace qalam
