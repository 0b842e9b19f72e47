#include "engine/system/Storage.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace qalam {
namespace {

class StorageTest : public testing::Test {
protected:
    TemporaryFolder folder;
    Storage storage{folder.Path() / "resources", folder.Path() / "documents"};
};

TEST_F(StorageTest, WritesRenamesAndRemovesDocuments) {
    const std::string bytes = std::string(100'000, 'x') + '\0' + "end";
    ASSERT_TRUE(storage.Write("users/3/a", bytes));
    EXPECT_FALSE(storage.Exists("users/3/a", Folder::resources));

    ASSERT_TRUE(storage.Rename("users/3/a", "users/3/b"));
    EXPECT_EQ(storage.Read("users/3/a", Folder::documents), std::nullopt);
    EXPECT_EQ(storage.Read("users/3/b", Folder::documents), bytes);

    EXPECT_TRUE(storage.Remove("users/3/b"));
    EXPECT_FALSE(storage.Exists("users/3/b", Folder::documents));
    EXPECT_TRUE(storage.Remove("users/3/b"));
}

TEST_F(StorageTest, RefusesPathsThatCannotBeDocuments) {
    ASSERT_TRUE(storage.Write("users/file", "kept"));
    for (const char* path : {"", "../outside", "users/../../outside", "/outside", "users", "users/file/below"}) {
        EXPECT_FALSE(storage.Write(path, "lost")) << path;
        EXPECT_EQ(storage.Read(path, Folder::documents), std::nullopt) << path;
    }
    EXPECT_EQ(storage.Read("users/file", Folder::documents), "kept");
}

TEST_F(StorageTest, IsAllOldOrAllNewWhicheverOperationFails) {
    for (const bool powerCut : {false, true}) {
        int operations = 0;
        for (int failing = 0; failing <= operations; ++failing) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << (powerCut ? " and all later" : ""));
            storage.SetGate({});
            ASSERT_TRUE(storage.Write("save", "old"));

            operations = 0;
            storage.SetGate([&] { return powerCut ? ++operations < failing : ++operations != failing; });
            const bool saved = storage.Write("save", "new");

            EXPECT_EQ(storage.Read("save", Folder::documents), saved ? "new" : "old");
            EXPECT_TRUE(powerCut || !storage.Exists("save.tmp", Folder::documents));
        }
    }
}

}  // namespace
}  // namespace qalam
