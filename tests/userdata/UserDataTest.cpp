/*
 * Plays through the saved state of one player: successes, stages, offers, requests and spoken
 * lines. The fixture keeps player files in a temporary folder, and each load builds a new UserData
 * from what lies there, which stands for starting the game again. Successes fill the letter
 * records, these move the stages of the levels, and stages decide which letters and blocks are
 * offered. Damaged files are written by hand before loading to see what is repaired.
 */
#include "userdata/UserData.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/system/Device.h"
#include "libs/SoundPlayer.h"
#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

using testing::ElementsAre;

/// Three blocks for each letter: "alif1" of rank 1, "alif3" of rank 3 and "alif5" of rank 5.
Json plainCatalogue(const Alphabet& alphabet) {
    Json records;
    for (const AlphabetEntry& letter : alphabet.Letters()) {
        for (const int rank : {1, 3, 5}) {
            // The rank simply follows the name, so "ba2" gives "ba21", "ba23" and "ba25". The type
            // is also the sound, which keeps sounds unique.
            const std::string type = std::string(letter.name.Text()) + std::to_string(rank);
            records[type] = {{"letter", letter.name.Text()}, {"rank", rank}, {"sound", type}};
        }
    }
    return records;
}

class UserDataTest : public testing::Test {
protected:
    UserData load() { return load(catalogue); }
    UserData load(const BlockTypes& blocks) { return UserData(2, storage, random, soundPlayer, blocks, alphabet); }

    void write(std::string_view file, std::string_view text) { storage.Write(PlayerFile(2, file), text); }
    std::optional<std::string> read(std::string_view file) {
        return storage.Read(PlayerFile(2, file), Folder::documents);
    }

    // One success for each letter of the level that has this form; GetLetter gives null for a form
    // that a letter lacks. The same block serves for every letter, since here the progress is what
    // counts.
    void succeedWithEach(UserData& data, int level, Name form) {
        for (const AlphabetEntry& letter : alphabet.Letters()) {
            LetterProgress* progress = data.Letters().GetLetter(letter.name, form);
            if (progress && letter.rank == level) data.Succeeded({"alif1", progress});
        }
    }

    void master(UserData& data, int level, Name form) {
        for (int i = 0; i < LetterData::successTreshold; ++i) succeedWithEach(data, level, form);
    }

    // Members are initialised in this order, and later ones use earlier ones: storage needs the
    // folder, the alphabet needs storage and the catalogue needs the alphabet. The fixed seed
    // makes the draws repeatable.
    TemporaryFolder documents;
    Storage storage{ResourceFolder(), documents.Path()};
    Random random{1};
    Audio audio{AudioOutput::silent, ResourceFolder()};
    SoundPlayer soundPlayer{audio};
    Alphabet alphabet{storage};
    BlockTypes catalogue{plainCatalogue(alphabet)};
};

TEST_F(UserDataTest, SuccessesTakeHelpAwayAndKeepTheLastTenStrokes) {
    UserData data = load();
    LetterProgress& letter = *data.Letters().GetLetter("ba2", "medial");
    letter.RejectStroke();
    EXPECT_EQ(letter.helpLevel, 1);
    // One refused and eleven accepted strokes make twelve. The list keeps ten, so the refusal has
    // dropped out and ten accepted ones remain.
    for (int i = 0; i < 11; ++i) letter.AcceptStroke();

    letter.helpLevel = 5;
    // Each success raises the level by one up to 7, where it stays.
    for (const int expected : {6, 7, 7}) {
        data.Succeeded({"ba21", &letter});
        EXPECT_EQ(letter.helpLevel, expected);
    }
    EXPECT_EQ(letter.lastStrokes, std::vector(10, true));

    // The saved list now holds both values, so loading has to bring back their order as well.
    letter.RejectStroke();
    ASSERT_TRUE(data.saveData());
    UserData later = load();
    EXPECT_EQ(*later.Letters().GetLetter("ba2", "medial"), letter);
    EXPECT_TRUE(later.Blocks().SpawnedBlock("ba21"));
    EXPECT_FALSE(later.Blocks().SpawnedBlock("ba23"));
}

TEST_F(UserDataTest, AMasteredStageLeadsToTheNextAndOpensTheNextLevel) {
    UserData data = load();
    succeedWithEach(data, 1, "isolated");
    // The numbers are the stages of the four levels, and 0 is a closed level. One success with
    // each letter is not enough to move on.
    EXPECT_THAT(data.Letters().GetLevelData(), ElementsAre(1, 0, 0, 0));
    succeedWithEach(data, 1, "isolated");
    EXPECT_THAT(data.Letters().GetLevelData(), ElementsAre(2, 1, 0, 0));
    EXPECT_EQ(data.Letters().GetMaxLevel(), 2);

    master(data, 1, "medial");
    // Level 1 is at its second stage, which asks for the initial forms, so mastering the medial
    // ones changes nothing yet.
    EXPECT_THAT(data.Letters().GetLevelData(), ElementsAre(2, 1, 0, 0));
    master(data, 1, "initial");
    // The medial forms were mastered early, so the third stage is passed over at once.
    EXPECT_THAT(data.Letters().GetLevelData(), ElementsAre(4, 1, 0, 0));
}

TEST_F(UserDataTest, ALearnerIsOfferedEveryFormAndReachesTheLastStageEverywhere) {
    const BlockTypes bakedCatalogue(storage);
    UserData data = load(bakedCatalogue);
    std::vector<BlockOffer> offers = data.GetStartBlocks();
    std::set<const LetterProgress*> formsOffered;
    int traces = 0;
    for (int level = 1; level <= levelCount; ++level) {
        ASSERT_GE(data.Letters().GetMaxLevel(), level);
        data.SetActiveLevel(level);
        while (data.Letters().ActiveStage() < mixedStage) {
            // Makes the test fail instead of running on forever if a stage can't be completed.
            ASSERT_LT(++traces, 1000);
            BlockOffer& chosen = random.Pick(offers);
            formsOffered.insert(chosen.letter);
            data.Succeeded(chosen);
            // The finished offer is still in the list at this point, so the next one differs from
            // it too. The reference puts the new offer in its place.
            chosen = data.GetNextBlock(offers);
        }
    }
    EXPECT_THAT(data.Letters().GetLevelData(), ElementsAre(5, 5, 5, 5));
    // In the Arabic alphabet 22 letters have four forms and 6 have two: 88 + 12 = 100.
    EXPECT_EQ(formsOffered.size(), 100U);
    RecordProperty("traces", traces);
}

TEST_F(UserDataTest, DamagedLetterRecordsAreRepairedOneByOne) {
    write(playerFiles::letters,
          R"({"ba2": {"isolated": {"succeeded": 4, "helpLevel": 99, "lastStrokes": [true, 7, false],
        "name": "jim", "level": 3}, "final": "torn"}, "ta2": [], "omega": {"isolated": {}}})");
    UserData data = load();

    // The good count of 4 is kept, the 7 is dropped from the strokes, and the help level of 99
    // gives way to a fresh one. Name and level follow the alphabet, whatever the file says.
    LetterProgress expected = LetterProgress::Fresh(*alphabet.ByName("ba2"), "isolated");
    expected.succeeded = 4;
    expected.lastStrokes = {true, false};
    EXPECT_EQ(*data.Letters().GetLetter("ba2", "isolated"), expected);
    EXPECT_EQ(data.Letters().GetLetter("ba2", "final")->succeeded, 0);
    EXPECT_EQ(data.Letters().GetLetter("omega", "isolated"), nullptr);
    // Part of the file was usable, so no copy is put aside.
    EXPECT_EQ(read("letters.json.bad"), std::nullopt);
}

TEST_F(UserDataTest, DamagedStagesAreRepairedAndALostOneFollowsFromTheLetters) {
    UserData data = load();
    master(data, 1, "isolated");
    master(data, 1, "initial");
    data.saveData();

    // The saved letters alone put beach at 3 and forest at 1, as the torn file shows. A stage of 9
    // is lost and becomes 3. Savannah opens in the first case because forest is at 2. A closed
    // level before an open one is opened, the first level is open in any case, and beach at 5
    // opens forest.
    const std::pair<const char*, std::array<LevelStage, levelCount>> cases[] = {
        {R"({"beach": 9, "forest": 2, "savannah": "x", "mountain": 0})", {3, 2, 1, 0}},
        {R"({"beach": 0, "forest": 0, "savannah": 1, "mountain": -1})", {1, 1, 1, 0}},
        {R"({"beach": 5, "forest": 0, "savannah": 0, "mountain": 0})", {5, 1, 0, 0}},
        {"torn", {3, 1, 0, 0}},
    };
    for (const auto& [saved, stages] : cases) {
        write(playerFiles::levels, saved);
        EXPECT_EQ(load().Letters().GetLevelData(), stages) << saved;
    }
}

TEST_F(UserDataTest, AFileThatIsReplacedWholeIsKept) {
    // Unlike the letters repaired above, none of these texts holds anything usable, and the last
    // is not even valid JSON.
    const std::pair<std::string, const char*> damage[] = {{"letters.json", R"({"omega": 1})"},
                                                          {"levels.json", R"({"beach": []})"},
                                                          {"blocks.json", "[1]"},
                                                          {"sounds.json", "{"}};
    for (const auto& [file, text] : damage) write(file, text);
    ASSERT_TRUE(load().saveData());
    // Loading again, now from sound files, must not replace the copies put aside.
    load();
    for (const auto& [file, text] : damage) EXPECT_EQ(read(file + ".bad"), text);
}

TEST_F(UserDataTest, AFailedSaveWritesNoFileAndTheNextOneTriesAgain) {
    UserData data = load();
    int operations = 0;
    // Refuses only the first operation. It is set after loading, so the count starts with the
    // save. One refusal must keep all four files from appearing, not just the first.
    storage.SetGate([&] { return ++operations != 1; });
    EXPECT_FALSE(data.saveData());
    for (const auto name : {playerFiles::letters, playerFiles::levels, playerFiles::blocks, playerFiles::sounds}) {
        EXPECT_FALSE(read(name)) << name;
    }
    // Nothing has changed since the failed save, so that save must not have marked the data as
    // written.
    EXPECT_TRUE(data.saveData());
    for (const auto name : {playerFiles::letters, playerFiles::levels, playerFiles::blocks, playerFiles::sounds}) {
        EXPECT_TRUE(read(name)) << name;
    }
}

TEST_F(UserDataTest, ALineIsPlayedOnceForAPlayer) {
    write(playerFiles::sounds, R"({"dialogue/ZK-33": true})");
    UserData data = load();
    int skips = 0;
    // The file marks this line as heard, so the result is false. The callback is expected once
    // from this call and once from the next, so a true result does not mean that it went unused.
    EXPECT_FALSE(data.PlayDialogueOnce("ZK-33", [&] { ++skips; }));
    EXPECT_TRUE(data.PlayDialogueOnce("unspoken", [&] { ++skips; }));
    EXPECT_EQ(skips, 2);

    EXPECT_TRUE(data.PlayDialogueOnce("ZK-34"));
    data.saveData();
    EXPECT_FALSE(load().PlayDialogueOnce("ZK-34"));
}

TEST_F(UserDataTest, OffersDifferAndComeFromTheStageOfTheNearestOpenLevel) {
    // Beach is at its second stage, which offers initial forms. Mountain is closed, so an active
    // level of 4 falls back past savannah to forest, whose first stage offers isolated forms.
    write(playerFiles::levels, R"({"beach": 2, "forest": 1, "savannah": 0, "mountain": 0})");
    UserData data = load();
    const std::tuple<int, Name, Name> cases[] = {{1, Name("beach"), Name("initial")},
                                                 {4, Name("forest"), Name("isolated")}};
    for (const auto& [active, level, form] : cases) {
        data.SetActiveLevel(active);
        std::vector<BlockOffer> offers = data.GetStartBlocks();
        for (int i = 0; i < 50; ++i) {
            const BlockOffer next = data.GetNextBlock(offers);
            EXPECT_EQ(std::ranges::count(offers, next.block, &BlockOffer::block), 0);
            EXPECT_EQ(next.letter->level, level);
            EXPECT_EQ(next.letter->variation, form);
            EXPECT_EQ(catalogue.Get(next.block).letter, next.letter->name);
            // Replaces the offers in turn, so later draws have to avoid blocks drawn earlier in
            // this loop.
            offers[i % offers.size()] = next;
        }
    }
}

// A draw takes a whole number from 1 to the total weight, so these shares hold in whatever order the entries come.
TEST_F(UserDataTest, DrawsFavourFreshFormsAndLivelyBlocksAndKeepLaterBlocksBack) {
    constexpr int draws = 4000;
    UserData data = load();
    std::vector<LetterProgress*> forms;
    for (const AlphabetEntry& letter : alphabet.Letters()) {
        if (letter.rank == 1) forms.push_back(data.Letters().GetLetter(letter.name, "isolated"));
    }
    // 33 successes weigh 1, none 100.
    for (LetterProgress* form : forms) form->succeeded = 33;
    forms.front()->succeeded = 0;
    int fresh = 0;
    for (int i = 0; i < draws; ++i) fresh += &data.Letters().GetNextLetter(random).letter == forms.front();
    // The fresh form weighs 100 against 1 for each other. With five forms that would be 100 of
    // 104, or about 3846 of the 4000 draws.
    EXPECT_NEAR(fresh, draws * 100.0 / (100 + std::ssize(forms) - 1), draws * 0.02);

    const BlockTypes blocks(Json::parse(R"({
        "cat": {"letter": "alif", "rank": 1, "classes": ["animal"]},
        "rain": {"letter": "alif", "rank": 1, "classes": ["effect"]},
        "box": {"letter": "alif", "rank": 1},
        "kite": {"letter": "alif", "rank": 2}})"));
    const UserData lettered = load(blocks);
    // At the first stage they weigh 1.5, 1.5, 1 and 0.15: four whole numbers to draw, one of them for the box.
    std::map<std::string, int, std::less<>> drawn;
    for (int i = 0; i < draws; ++i) ++drawn[std::string(lettered.Blocks().GetNextBlockType("alif", 1, random).Text())];
    EXPECT_FALSE(drawn.contains("kite"));
    EXPECT_NEAR(drawn["box"], draws / 4, draws * 0.03);
    // Counted together because their split depends on the order. If they came first, the one up to
    // 1.5 would take the number 1 and the one from 1.5 to 3 would take 2 and 3.
    EXPECT_NEAR(drawn["cat"] + drawn["rain"], draws * 3 / 4, draws * 0.03);
    EXPECT_EQ(lettered.Blocks().GetNextBlockType("ba2", 1, random).Text(), "fireworks") << "a letter without blocks";
}

TEST_F(UserDataTest, EveryBlockComesUpAtTheLastStage) {
    UserData data = load();
    data.Unlock();
    std::set<std::string> types;
    for (int i = 0; i < 4000; ++i) {
        // Goes through the levels 1 to levelCount in turn, since the letters offered depend on the
        // active level.
        data.SetActiveLevel(i % levelCount + 1);
        types.emplace(data.GetNextBlock({}).block.Text());
    }
    EXPECT_EQ(types.size(), catalogue.List().size());
}

TEST_F(UserDataTest, WithTooFewBlocksAnOfferRepeats) {
    const BlockTypes empty(Json::object());
    EXPECT_THAT(load(empty).GetStartBlocks(), testing::Each(testing::Field(&BlockOffer::block, Name("fireworks"))));
}

TEST_F(UserDataTest, RequestsAreServedOnceAndOldestFirstWhenTheirLetterComesUp) {
    UserData data = load();
    data.RequestBlock({catalogue.Find("nun5")});
    // Either block satisfies this request, and it is then used up. Jim comes up and kaf does not,
    // so jim5 is served, before the later request for jim3. The request for nun5 is left waiting.
    data.RequestBlock({catalogue.Find("kaf5"), catalogue.Find("jim5")});
    data.RequestBlock({catalogue.Find("jim3")});

    // The draw never reaches these high ranks at the first stage, so they can only come by request.
    std::vector<std::string> served;
    for (int i = 0; i < 200; ++i) {
        const Name block = data.GetNextBlock({}).block;
        if (catalogue.Get(block).rank > 1) served.emplace_back(block.Text());
    }
    EXPECT_THAT(served, ElementsAre("jim5", "jim3"));
}

TEST_F(UserDataTest, SavedOffersAreBoundToLiveRecordsAndABadOneKeepsItsStartingOffer) {
    UserData earlier = load();
    const std::vector<BlockOffer> offered = earlier.GetStartBlocks();
    Json saved = UserData::OffersToJson(offered);
    saved[1]["block"] = "unicorn";
    saved[2]["letter"]["variation"] = "sideways";
    // The saved list is now shorter than the list of offers, and the places without an entry must
    // keep what they had.
    saved.erase(3);

    UserData data = load();
    std::vector<BlockOffer> expected = data.GetStartBlocks();
    std::vector<BlockOffer> offers = expected;
    data.RestoreOffers(saved, offers);
    // Only the first entry is sound. Its letter must be the record held by the new data, not the
    // one from the earlier load.
    expected[0] = {offered[0].block, data.Letters().GetLetter(offered[0].letter->name, "isolated")};
    EXPECT_EQ(offers, expected);

    // Picks whichever of the two letters is not the right one. The entry is refused, so the offer
    // restored before stays as it is.
    saved[0]["letter"]["name"] = offered[0].letter->name == "alif" ? "jim" : "alif";
    data.RestoreOffers(saved, offers);
    EXPECT_EQ(offers, expected) << "a block paired with a letter that its word does not start with";
}

}  // namespace
}  // namespace qalam
