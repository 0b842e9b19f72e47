/*
 * Joins a player's letter records, block records and played lines, and makes the offers from them.
 * An offer begins with a form drawn by LetterData; a requested block for that letter comes first,
 * and otherwise BlockData picks one. Both forms of saveData end in save, which hands all the
 * records to the folder as a single save. Offers point to the forms held here, so they must not
 * outlive this object.
 */
#include "userdata/UserData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "libs/Analytics.h"
#include "libs/SoundPlayer.h"

namespace qalam {
namespace {

constexpr int triesForNewBlock = 50;

Marks withoutFolder(const Marks& lines) {
    constexpr std::string_view folder = "dialogue/";
    Marks ids;
    for (std::string id : lines) {
        // The search resumes where the text was cut, because what followed has moved up to that
        // place: dialogue/dialogue/intro becomes intro.
        for (auto at = id.find(folder); at != std::string::npos; at = id.find(folder, at)) id.erase(at, folder.size());
        ids.insert(std::move(id));
    }
    return ids;
}

}  // namespace

// Members are built in the order of their declaration, so the folder must stay declared before the
// records. It finishes an interrupted save before they read their files.
UserData::UserData(int player, Storage& storage, Random& random, SoundPlayer& soundPlayer, const BlockTypes& catalogue,
                   const Alphabet& alphabet)
    : currentPlayer(player),
      random(random),
      soundPlayer(soundPlayer),
      catalogue(catalogue),
      alphabet(alphabet),
      folder(storage, player),
      blockdata(folder, catalogue),
      letterdata(folder, alphabet),
      soundsPlayed(withoutFolder(MarksFromJson(folder.ReadObject(playerFiles::sounds)))) {}

bool UserData::saveData() {
    return save({});
}

bool UserData::saveData(const Json& world) {
    PlayerFolder::Files files;
    files.emplace_back(playerFiles::world, world);
    return save(std::move(files));
}

bool UserData::save(PlayerFolder::Files files) {
    letterdata.AddTo(files);
    blockdata.AddTo(files);
    files.emplace_back(playerFiles::sounds, MarksToJson(soundsPlayed));
    return folder.Save(files);
}

void UserData::Succeeded(const BlockOffer& offer) {
    letterdata.SucceededLetter(*offer.letter);
    blockdata.GotBlock(offer.block);
    Analytics().logEvent("letter",
                         {{"name", offer.letter->name.Text()}, {"variation", offer.letter->variation.Text()}});
}

bool UserData::PlayDialogueOnce(std::string_view id, std::function<void()> onSkip, std::function<void(bool)> onDone,
                                std::function<void()> onStart) {
    // The line is marked before it is queued, so a second call made while it still waits already
    // counts as a repeat.
    const bool firstTime = soundsPlayed.emplace(id).second;
    if (firstTime) {
        soundPlayer.PlayDialogue(
            id, {.onDone = std::move(onDone), .onStart = std::move(onStart), .onFail = std::move(onSkip)});
    } else if (onSkip) {
        // Calling an empty std::function throws, and onSkip is empty by default.
        onSkip();
    }
    return firstTime;
}

// At stage 3 the blocks of rank 1 to 3 are within reach. A letter that the alphabet lacks puts its
// block out of reach.
bool UserData::IsWithinReach(const BlockType& block) const {
    const AlphabetEntry* letter = alphabet.ByName(block.letter);
    return letter && letter->rank == ActiveLevel() && block.rank <= letterdata.ActiveStage();
}

BlockOffer UserData::GetNextBlock(std::span<const BlockOffer> offers) {
    // Every try draws the letter anew as well as the block, so a letter whose blocks are all on
    // offer does not hold up the search. The last try is accepted even when it repeats.
    for (int tries = 1;; ++tries) {
        const auto [letter, stage] = letterdata.GetNextLetter(random);
        // serveRequest has already removed the request, so its block must be offered now, even if
        // the same one is on offer.
        if (const BlockType* requested = serveRequest(letter.name)) return {requested->type, &letter};

        const Name block = blockdata.GetNextBlockType(letter.name, stage, random);
        const bool repeats = std::ranges::count(offers, block, &BlockOffer::block) > 0;
        if (!repeats || tries == triesForNewBlock) return {block, &letter};
        Log("already have this, get new block!");
    }
}

std::vector<BlockOffer> UserData::GetStartBlocks() {
    // Each draw sees the offers made before it, which keeps the starting blocks apart where
    // possible.
    std::vector<BlockOffer> offers;
    while (offers.size() < offerCount) offers.push_back(GetNextBlock(offers));
    return offers;
}

Json UserData::OffersToJson(std::span<const BlockOffer> offers) {
    Json saved = Json::array();
    for (const BlockOffer& offer : offers) {
        // The whole record is written, but RestoreOffers uses only its name and variation to find
        // the live one, so old counts never replace newer ones.
        saved.push_back({{"block", offer.block.Text()}, {"letter", offer.letter->ToJson()}});
    }
    return saved;
}

void UserData::RestoreOffers(const Json& saved, std::span<BlockOffer> offers) {
    const auto savedOffers = Elements(saved);
    // Slots beyond the shorter of the two lists keep the offer they have.
    for (std::size_t slot = 0; slot < std::min(offers.size(), savedOffers.size()); ++slot) {
        const BlockType* block = catalogue.Find(ReadName(Member(savedOffers[slot], "block")));
        const Json& form = Member(savedOffers[slot], "letter");
        LetterProgress* letter =
            letterdata.GetLetter(ReadName(Member(form, "name")), ReadName(Member(form, "variation")));
        // A block that belongs to another letter is refused, as is one that is unknown, and the
        // slot keeps its present offer.
        if (block && letter && block->letter == letter->name) offers[slot] = {block->type, letter};
    }
}

// The oldest request with a block for this letter wins. It is dropped whole, since any one of its
// blocks fulfils it.
const BlockType* UserData::serveRequest(Name letter) {
    for (auto request = requestedBlocks.begin(); request != requestedBlocks.end(); ++request) {
        const auto found = std::ranges::find(*request, letter, &BlockType::letter);
        if (found == request->end()) continue;
        // The pointer is copied out first, because erasing the request destroys the list that
        // found points into.
        const BlockType* block = *found;
        requestedBlocks.erase(request);
        return block;
    }
    return nullptr;
}

}  // namespace qalam
