#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qalam {

enum class Folder { resources, documents };

/// What reading a file gave: its bytes, or the reason why there are none.
struct FileRead {
    std::optional<std::string> bytes;
    /// 0 once read, else the error of the last attempt.
    int error = 0;

    /// The file is not there, which is no fault.
    bool Missing() const;
};

/// The game's files: resources, which it only reads, and documents, which it replaces whole or not at all.
class Storage {
public:
    Storage(std::filesystem::path resources, std::filesystem::path documents);

    /// Nothing for a path that is empty or leads out of the folder.
    std::optional<std::filesystem::path> Resolve(std::string_view path, Folder folder) const;

    bool Exists(std::string_view path, Folder folder) const;
    std::optional<std::string> Read(std::string_view path, Folder folder) const { return ReadFile(path, folder).bytes; }
    FileRead ReadFile(std::string_view path, Folder folder) const;

    /// Replaces a document, making its folders first. A failure is logged and leaves the old document whole.
    bool Write(std::string_view path, std::string_view bytes);

    /// Removes a document or an empty folder. One that is not there counts as removed.
    bool Remove(std::string_view path);
    bool Rename(std::string_view from, std::string_view to);
    /// Renames a document to a name that nothing holds yet. False, with `errno` EEXIST, when something does.
    bool RenameToFreeName(std::string_view from, std::string_view to);

    /// The gate is asked before every operation on a document, a read as much as a change, and fails it by answering
    /// false. Refusing the nth operation plays a faulty disk; refusing all from the nth on plays a power cut.
    void SetGate(std::function<bool()> newGate) { gate = std::move(newGate); }

private:
    bool allowed() const;
    bool makeFolders(const std::filesystem::path& folder) const;
    bool writeAndFlush(const std::filesystem::path& file, std::string_view bytes) const;
    bool move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    bool moveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to) const;
    bool erase(const std::filesystem::path& file) const;
    void flushFolderOf(const std::filesystem::path& file) const;

    std::filesystem::path resources;
    std::filesystem::path documents;
    std::function<bool()> gate;
};

}  // namespace qalam
