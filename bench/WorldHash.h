#pragma once

#include <cstdint>

namespace qalam {

class Game;

/// A fingerprint of where everything in the world stands and what it is doing, to tell whether two runs went alike.
std::uint64_t WorldHash(const Game& game);

}  // namespace qalam
