#pragma once

#include <functional>

#include "userdata/BlockData.h"
#include "userdata/BlockOffer.h"

namespace qalam {

class SoundPlayer;

/// Everything that the game remembers about one player's learning, and the choice of what to offer next.
class UserData {
public:
    static constexpr std::size_t offerCount = 4;

    /// Loads the records of a player from 1 to `playerCount`.
    UserData(int player, Storage& storage, Random& random, SoundPlayer& soundPlayer, const BlockTypes& catalogue,
             const Alphabet& alphabet);

    /// Saves the records, and with them the world when one is given, so that the next visit finds them all from this
    /// save or all from the one before. False when a file could not be written; the next save tries again.
    bool saveData();
    bool saveData(const Json& world);

    /// The player's files, for the world to be read from.
    PlayerFolder& Files() { return folder; }

    int CurrentPlayer() const { return currentPlayer; }
    LetterData& Letters() { return letterdata; }
    const LetterData& Letters() const { return letterdata; }
    const BlockData& Blocks() const { return blockdata; }

    void SetActiveLevel(int level) { letterdata.SetActiveLevel(level); }
    int ActiveLevel() const { return letterdata.ActiveLevel(); }

    /// Records that the offer's letter was traced and its block earned.
    void Succeeded(const BlockOffer& offer);
    void Unlock() { letterdata.Unlock(); }

    /// Queues a line and returns true, the first time for this player. `onSkip` runs in place of `onDone` when the
    /// line was played before or cannot be played.
    bool PlayDialogueOnce(std::string_view id, std::function<void()> onSkip = {}, std::function<void(bool)> onDone = {},
                          std::function<void()> onStart = {});

    /// True for a block of the active level's letters that its stage has reached.
    bool IsWithinReach(const BlockType& block) const;

    /// Asks for any one of these blocks to be offered as soon as its letter comes up.
    void RequestBlock(BlockList acceptable) { requestedBlocks.push_back(std::move(acceptable)); }

    /// A new offer. Its block differs from those on offer, unless it serves a request or no other block comes up.
    BlockOffer GetNextBlock(std::span<const BlockOffer> offers);
    std::vector<BlockOffer> GetStartBlocks();

    static Json OffersToJson(std::span<const BlockOffer> offers);

    /// Replaces each offer by the saved one of its slot, where that one is sound.
    void RestoreOffers(const Json& saved, std::span<BlockOffer> offers);

private:
    const BlockType* serveRequest(Name letter);
    bool save(PlayerFolder::Files files);

    int currentPlayer;
    Random& random;
    SoundPlayer& soundPlayer;
    const BlockTypes& catalogue;
    const Alphabet& alphabet;
    PlayerFolder folder;
    BlockData blockdata;
    LetterData letterdata;
    Marks soundsPlayed;
    /// Oldest first.
    std::vector<BlockList> requestedBlocks;
};

}  // namespace qalam
