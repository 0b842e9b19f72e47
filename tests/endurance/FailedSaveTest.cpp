#include <sys/fsuid.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "endurance/Documents.h"
#include "endurance/Monkey.h"
#include "engine/system/Device.h"
#include "game/statemanager.h"
#include "userdata/PlayerFolder.h"

namespace qalam {
namespace {

namespace fs = std::filesystem;

// Root may read and write anywhere, so whatever needs a refusal runs as somebody else, though still in root's group.
constexpr uid_t nobody = 65534;
constexpr auto passage = fs::perms::group_exec | fs::perms::others_exec;

/// Every file of the documents folder, by its path inside it.
using Snapshot = std::map<fs::path, std::string>;

/// A visit that has changed every one of the player's files, and has not been saved yet.
class FailedSave : public WorldFixture {
protected:
    FailedSave() {
        Monkey monkey(*this, 1);
        monkey.Crowd(8);
        save();
        before = ReadDocuments(*this);
        monkey.Crowd(8);
        Run(1);
        OpenAllLevels();
        GetGame().data.Succeeded(GetGame().GetMenu().GetIconList().front());
        GetGame().data.PlayDialogueOnce("ZK-23");
        save();
        after = ReadDocuments(*this);
        putBack(before);
        EXPECT_EQ(before.size(), playerFiles::all.size());
        for (const auto& [path, bytes] : before) EXPECT_NE(bytes, after[path]) << path;
    }

    bool save() { return statemanager::SaveGame(GetGame()); }

    /// Only these files are in the player's folder.
    void putBack(const PlayerDocuments& documents) {
        GetContext().storage.SetGate({});
        ASSERT_TRUE(DeletePlayerFiles(GetContext().storage, 1));
        WriteDocuments(*this, documents);
    }

    /// Fails that operation alone, or, for a game that is killed there, that one and all after it.
    void failAt(int failing, bool killed, int& operations) {
        operations = 0;
        GetContext().storage.SetGate(
            [&, failing, killed] { return ++operations < failing || (operations > failing && !killed); });
    }

    /// False when the save has fewer operations than that.
    bool saveFailingAt(int failing, bool killed) {
        SCOPED_TRACE(fmt::format("operation {}{}", failing, killed ? ", killed there" : ""));
        putBack(before);
        int operations = 0;
        failAt(failing, killed, operations);
        const bool saved = save();
        GetContext().storage.SetGate({});

        const PlayerFolder nextStart(GetContext().storage, 1);
        const PlayerDocuments found = ReadDocuments(*this);
        EXPECT_TRUE(found == before || found == after);
        EXPECT_EQ(saved, found == after);
        return operations >= failing;
    }

    /// The folder of a save that was made, and was killed before it could put a single file in place.
    Snapshot killedOnceMade() {
        const std::string journal = PlayerFile(1, playerFiles::journal);
        const std::string waitingWorld = PlayerFile(1, playerFiles::world) + std::string(playerFiles::waiting);
        for (int failing = 1;; ++failing) {
            putBack(before);
            int operations = 0;
            failAt(failing, true, operations);
            save();
            GetContext().storage.SetGate({});
            if (GetContext().storage.Exists(journal, Folder::documents) &&
                GetContext().storage.Exists(waitingWorld, Folder::documents))
                return snapshot();
            if (operations < failing) ADD_FAILURE() << "the save never waits to be put in place";
        }
    }

    Snapshot snapshot() {
        Snapshot files;
        for (const auto& entry : fs::recursive_directory_iterator(Documents() / "users")) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), Documents())] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }

    void restore(const Snapshot& files) {
        fs::remove_all(Documents() / "users");
        for (const auto& [path, bytes] : files) {
            fs::create_directories((Documents() / path).parent_path());
            std::ofstream(Documents() / path, std::ios::binary) << bytes;
        }
    }

    /// Starts the game on those files, failing one operation or killing it there, and plays on where it lives. The
    /// start after that must find the files of one save, and the progress of the last one.
    bool startFailingAt(const Snapshot& files, int failing, bool killed) {
        SCOPED_TRACE(fmt::format("operation {}{}", failing, killed ? ", killed there" : ""));
        Relaunch();
        restore(files);
        int operations = 0;
        failAt(failing, killed, operations);
        GoTo(scenes::game);
        const bool reached = operations >= failing;

        PlayerDocuments expected = after;
        if (!killed) {
            GetContext().storage.SetGate({});
            Step(5);
            if (save()) expected = ReadDocuments(*this);
            for (const auto name : {playerFiles::letters, playerFiles::levels, playerFiles::blocks}) {
                EXPECT_EQ(expected[PlayerFile(1, name)], after[PlayerFile(1, name)]) << name;
            }
        }
        // The next start, which the game that was killed cannot reach.
        Storage disk(ResourceFolder(), Documents());
        const PlayerFolder nextStart(disk, 1);
        EXPECT_EQ(ReadDocuments(disk), expected);
        return reached;
    }

    void expectPlayGoesOnAndIsSavedLater() {
        EXPECT_EQ(ReadDocuments(*this), before);
        Inspector(*this).Step(updatesPerSecond);
        EXPECT_TRUE(save());
        EXPECT_EQ(ReadDocuments(*this)[PlayerFile(1, playerFiles::letters)],
                  after[PlayerFile(1, playerFiles::letters)]);
    }

    /// Lets nobody into the documents folder, as the owner of the player's files.
    void handToNobody() {
        fs::permissions(Documents(), passage, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(Documents() / "users")) {
            ASSERT_EQ(chown(entry.path().c_str(), nobody, nobody), 0);
        }
        ASSERT_EQ(chown((Documents() / "users").c_str(), nobody, nobody), 0);
    }

    PlayerDocuments before;
    PlayerDocuments after;
};

TEST_F(FailedSave, TheNextStartFindsTheOldFilesOrTheNewWhicheverOperationFails) {
    for (const bool killed : {false, true}) {
        for (int failing = 1; saveFailingAt(failing, killed); ++failing) {
        }
    }
}

TEST_F(FailedSave, AStartThatFailsOrIsKilledLosesNoSave) {
    const Snapshot waiting = killedOnceMade();
    putBack(after);
    const Snapshot inPlace = snapshot();
    for (const Snapshot* files : {&inPlace, &waiting}) {
        for (const bool killed : {false, true}) {
            for (int failing = 1; startFailingAt(*files, failing, killed); ++failing) {
            }
        }
    }
}

TEST_F(FailedSave, StrayCopiesOfASaveThatWasNeverMadeAreIgnored) {
    for (const auto& [path, bytes] : after) {
        Relaunch();
        putBack(before);
        WriteDocuments(*this, {{path + ".tmp", bytes.substr(0, bytes.size() / 2)},
                               {path + std::string(playerFiles::waiting), bytes}});
        GoTo(scenes::game);
        EXPECT_FALSE(GetGame().GetEntities().empty()) << path;
        EXPECT_EQ(ReadDocuments(*this), before) << path;
        Inspector(*this).Step(updatesPerSecond / 2);
        EXPECT_TRUE(save()) << path;
    }
}

TEST_F(FailedSave, AFileThatCannotBeReadIsLeftAsItIsAndComesBackOnceItCan) {
    for (const std::string_view name : playerFiles::all) {
        SCOPED_TRACE(name);
        const std::string path = PlayerFile(1, name);
        const fs::path file = Documents() / path;
        Relaunch();
        putBack(before);
        handToNobody();
        fs::permissions(file, fs::perms::none);
        setfsuid(nobody);
        GoTo(scenes::game);
        EXPECT_FALSE(GetGame().GetEntities().empty());
        Inspector(*this).Step(updatesPerSecond / 2);
        EXPECT_FALSE(save());
        GetContext().scenes.Leave();
        setfsuid(geteuid());

        EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
        EXPECT_EQ(ReadDocuments(*this)[path], before[path]);
        EXPECT_FALSE(fs::exists(KeptCopy(file.string(), 1)));
        for (const auto other : {playerFiles::letters, playerFiles::levels, playerFiles::blocks}) {
            EXPECT_EQ(ReadDocuments(*this)[PlayerFile(1, other)], before[PlayerFile(1, other)]) << other;
        }

        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        Relaunch();
        GoTo(scenes::game);
        const Json world = ParseJson(before[PlayerFile(1, playerFiles::world)]);
        EXPECT_EQ(GetGame().GetEntities().size(), Elements(Member(world, "entities")).size());
        EXPECT_TRUE(save());
        for (const auto record : {playerFiles::letters, playerFiles::levels, playerFiles::blocks}) {
            EXPECT_EQ(ReadDocuments(*this)[PlayerFile(1, record)], before[PlayerFile(1, record)]) << record;
        }
    }
}

// The world's new version is written before the disk is found full at the letters.
TEST_F(FailedSave, AFullDiskLosesNothing) {
    const std::string letters = PlayerFile(1, playerFiles::letters);
    fs::create_symlink("/dev/full", Documents() / (letters + std::string(playerFiles::waiting) + ".tmp"));
    EXPECT_FALSE(save());
    expectPlayGoesOnAndIsSavedLater();
}

TEST_F(FailedSave, AReadOnlyFolderLosesNothing) {
    const fs::path folder = (Documents() / before.begin()->first).parent_path();
    fs::permissions(Documents(), passage, fs::perm_options::add);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    setfsuid(nobody);
    EXPECT_FALSE(save());
    setfsuid(geteuid());
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    expectPlayGoesOnAndIsSavedLater();
}

}  // namespace
}  // namespace qalam
