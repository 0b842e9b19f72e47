#include <sys/fsuid.h>
#include <unistd.h>

#include "endurance/Documents.h"
#include "endurance/Monkey.h"
#include "game/statemanager.h"

namespace qalam {
namespace {

namespace fs = std::filesystem;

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
        WriteDocuments(*this, before);
        EXPECT_EQ(before.size(), playerFiles::all.size());
        for (const auto& [path, bytes] : before) EXPECT_NE(bytes, after[path]) << path;
    }

    bool save() { return statemanager::SaveGame(GetGame()); }

    /// False when the save has fewer operations than that.
    bool saveFailingAt(int failing, bool forGood) {
        SCOPED_TRACE(fmt::format("operation {}{}", failing, forGood ? " and all after it" : ""));
        WriteDocuments(*this, before);
        int operations = 0;
        GetContext().storage.SetGate([&] { return ++operations < failing || (operations > failing && !forGood); });
        const bool saved = save();
        GetContext().storage.SetGate({});
        const PlayerDocuments found = ReadDocuments(*this);
        for (const auto& [path, bytes] : before)
            EXPECT_TRUE(found.at(path) == bytes || found.at(path) == after[path]) << path;
        EXPECT_EQ(saved, found == after);
        return operations >= failing;
    }

    void expectPlayGoesOnAndIsSavedLater() {
        EXPECT_EQ(ReadDocuments(*this), before);
        Inspector(*this).Step(updatesPerSecond);
        EXPECT_TRUE(save());
        EXPECT_EQ(ReadDocuments(*this)[PlayerFile(1, playerFiles::letters)],
                  after[PlayerFile(1, playerFiles::letters)]);
    }

    PlayerDocuments before;
    PlayerDocuments after;
};

TEST_F(FailedSave, LeavesEachFileAllOldOrAllNewAndSaysSo) {
    for (const bool powerCut : {false, true}) {
        for (int failing = 1; saveFailingAt(failing, powerCut); ++failing) {
        }
    }
}

TEST_F(FailedSave, AnyMixOfOldAndNewFilesOpens) {
    for (const auto& [path, bytes] : after) {
        Relaunch();
        WriteDocuments(*this, before);
        WriteDocuments(*this, {{path, bytes}, {path + ".tmp", bytes.substr(0, bytes.size() / 2)}});
        GoTo(scenes::game);
        EXPECT_FALSE(GetGame().GetEntities().empty()) << path;
        Inspector(*this).Step(updatesPerSecond / 2);
        EXPECT_TRUE(save()) << path;
    }
}

TEST_F(FailedSave, AFullDiskLosesNothing) {
    for (const auto& [path, bytes] : before) fs::create_symlink("/dev/full", Documents() / (path + ".tmp"));
    EXPECT_FALSE(save());
    expectPlayGoesOnAndIsSavedLater();
}

// Root may write anywhere, so it saves as somebody else.
TEST_F(FailedSave, AReadOnlyFolderLosesNothing) {
    constexpr uid_t nobody = 65534;
    const fs::path folder = (Documents() / before.begin()->first).parent_path();
    fs::permissions(Documents(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    setfsuid(nobody);
    EXPECT_FALSE(save());
    setfsuid(geteuid());
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    expectPlayGoesOnAndIsSavedLater();
}

}  // namespace
}  // namespace qalam
