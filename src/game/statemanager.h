#pragma once

namespace qalam {

class Game;

/// Keeps a player's world from one visit to the next.
namespace statemanager {

/// Writes the world and then the player's records. False when a file could not be written; it then stays as it was.
bool SaveGame(Game& game);

/// Restores whatever is sound of the saved world and its offers. Without a save, the world gets its starters.
void Load(Game& game);

}  // namespace statemanager
}  // namespace qalam
