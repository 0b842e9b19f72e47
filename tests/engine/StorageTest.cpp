/*
 * Drives a Storage over two folders inside a temporary folder and checks what its writes, renames,
 * removals and reads leave behind. Writes go to the documents folder, while reads name the folder
 * they look in. Two tests install a gate, a callback that is asked during file operations and
 * whose false answer makes an operation fail, so that a save or a read can be broken at a chosen
 * step.
 */
#include "engine/system/Storage.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

class StorageTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Members are built in the order of declaration, so folder must stay above storage, whose
    // paths are made from it.
    Storage storage{folder.Path() / "resources", folder.Path() / "documents"};
};

TEST_F(StorageTest, WritesRenamesAndRemovesDocuments) {
    // 100,004 bytes with a zero byte among them: a copy that stopped at the zero or after a first
    // chunk would not compare equal below.
    const std::string bytes = std::string(100'000, 'x') + '\0' + "end";
    ASSERT_TRUE(storage.Write("users/3/a", bytes));
    EXPECT_FALSE(storage.Exists("users/3/a", Folder::resources));

    ASSERT_TRUE(storage.Rename("users/3/a", "users/3/b"));
    EXPECT_EQ(storage.Read("users/3/a", Folder::documents), std::nullopt);
    EXPECT_EQ(storage.Read("users/3/b", Folder::documents), bytes);

    EXPECT_TRUE(storage.Remove("users/3/b"));
    EXPECT_FALSE(storage.Exists("users/3/b", Folder::documents));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(storage.Remove("users/3/b"));
}

TEST_F(StorageTest, RefusesPathsThatCannotBeDocuments) {
    ASSERT_TRUE(storage.Write("users/file", "kept"));
    // By now users is a folder and users/file a file, so the last two paths fail for what is on
    // the disk, the others for how they are written.
    for (const char* path : {"", "../outside", "users/../../outside", "/outside", "users", "users/file/below"}) {
        EXPECT_FALSE(storage.Write(path, "lost")) << path;
        EXPECT_EQ(storage.Read(path, Folder::documents), std::nullopt) << path;
    }
    EXPECT_EQ(storage.Read("users/file", Folder::documents), "kept");
}

TEST_F(StorageTest, IsAllOldOrAllNewWhicheverOperationFails) {
    for (const bool powerCut : {false, true}) {
        int operations = 0;
        // operations holds the number of gate calls in the latest write, so the loop goes on while
        // that write got at least as far as the next number to fail.
        for (int failing = 0; failing <= operations; ++failing) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << (powerCut ? " and all later" : ""));
            storage.SetGate({});
            ASSERT_TRUE(storage.Write("save", "old"));

            operations = 0;
            // Without a power cut only call number failing is refused, so 0 refuses none. With
            // one, that call and all later ones are refused: 3 lets two calls pass, 0 and 1 let
            // none.
            storage.SetGate([&] { return powerCut ? ++operations < failing : ++operations != failing; });
            const bool saved = storage.Write("save", "new");
            // Reads ask the gate too. Clearing it lets the check below read the file and keeps
            // operations at the count of the write alone.
            storage.SetGate({});

            EXPECT_EQ(storage.Read("save", Folder::documents), saved ? "new" : "old");
            // After a single failure the write can still clear away its temporary file; after a
            // power cut that is refused as well, so the file may stay.
            EXPECT_TRUE(powerCut || !storage.Exists("save.tmp", Folder::documents));
        }
    }
}

TEST_F(StorageTest, TellsAFileThatIsNotThereFromOneThatCannotBeRead) {
    ASSERT_TRUE(storage.Write("users/1/file", "kept"));
    ASSERT_TRUE(storage.Write("users/2", "a file where a folder belongs"));
    std::filesystem::create_directories(folder.Path() / "documents/users/1/folder");
    for (const char* path : {"users/1/missing", "users/2/file", "nowhere/file"}) {
        EXPECT_TRUE(storage.ReadFile(path, Folder::documents).Missing()) << path;
    }
    EXPECT_FALSE(storage.ReadFile("users/1/folder", Folder::documents).Missing());

    int operations = 0;
    // Refusing the second call breaks a read that has already begun. It must report neither bytes
    // nor a missing file, or a caller could take a damaged read for an absent save.
    storage.SetGate([&] { return ++operations != 2; });
    const FileRead failed = storage.ReadFile("users/1/file", Folder::documents);
    EXPECT_FALSE(failed.bytes || failed.Missing());
    // The gate is still set, but its count is past 2, so the same read now succeeds.
    EXPECT_EQ(storage.ReadFile("users/1/file", Folder::documents).bytes, "kept");
}

TEST_F(StorageTest, ARenameToAFreeNameNeverReplacesAFile) {
    ASSERT_TRUE(storage.Write("first", "1") && storage.Write("second", "2"));
    EXPECT_FALSE(storage.RenameToFreeName("second", "first"));
    // errno has to be looked at before the next storage call can change it.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(storage.RenameToFreeName("second", "third"));
    EXPECT_EQ(storage.Read("first", Folder::documents), "1");
    EXPECT_EQ(storage.Read("third", Folder::documents), "2");
}

}  // namespace
}  // namespace qalam
