/*
 * Reads and changes files below two root folders, after Resolve has turned the given name into a
 * path. A write goes to a draft beside the document, is flushed to the disk and then renamed over
 * it, so the document's name leads to the old bytes or to the new ones. The private helpers ask
 * the gate before they touch the disk and leave the reason of a failure in errno, from which
 * report makes the log line.
 */
#include "engine/system/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace qalam {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
    void operator()(DIR* folder) const { closedir(folder); }
};
using OpenFile = std::unique_ptr<std::FILE, Closer>;
using OpenFolder = std::unique_ptr<DIR, Closer>;

// Reads errno, so no call that may change it can come between the failure and this one.
bool report(bool succeeded, std::string_view action, std::string_view path) {
    if (!succeeded) Log("could not {} {}: {}", action, path, std::strerror(errno));
    return succeeded;
}

}  // namespace

Storage::Storage(fs::path resources, fs::path documents)
    : resources(std::move(resources)), documents(std::move(documents)) {}

std::optional<fs::path> Storage::Resolve(std::string_view path, Folder folder) const {
    const fs::path relative(path);
    // The dots are compared with whole parts of the path: a/../b is refused, while a..b passes.
    if (relative.empty() || relative.is_absolute() || std::count(relative.begin(), relative.end(), "..") > 0) {
        // No system call has failed here, so errno has to be set by hand for the callers that
        // report it.
        errno = EINVAL;
        return std::nullopt;
    }
    return (folder == Folder::resources ? resources : documents) / relative;
}

bool Storage::Exists(std::string_view path, Folder folder) const {
    const auto file = Resolve(path, folder);
    // With an error code, exists returns false instead of throwing, so a file that cannot be
    // examined counts as absent.
    std::error_code ignored;
    return file && fs::exists(*file, ignored);
}

bool FileRead::Missing() const {
    // ENOTDIR comes when a parent in the path is itself a file, so nothing can lie below it.
    return !bytes && (error == ENOENT || error == ENOTDIR);
}

FileRead Storage::ReadFile(std::string_view path, Folder folder) const {
    const auto file = Resolve(path, folder);
    const bool gated = folder == Folder::documents;
    const OpenFile in(file && (!gated || allowed()) ? std::fopen(file->c_str(), "rb") : nullptr);
    if (!in) return {.error = errno};

    std::string bytes;
    std::array<char, BUFSIZ> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), in.get())) {
        bytes.append(chunk.data(), count);
    }
    // A count of 0 ends the loop at the end of the file and on an error alike, and ferror tells
    // them apart. For a document the gate is asked again after the reading. EIO replaces an errno
    // of 0, because an error of 0 means that the file was read.
    if (std::ferror(in.get()) || (gated && !allowed())) return {.error = errno ? errno : EIO};
    return {.bytes = std::move(bytes)};
}

bool Storage::Write(std::string_view path, std::string_view bytes) {
    const auto file = Resolve(path, Folder::documents);
    if (!file) return report(false, "save", path);

    // The draft for a/b.json is a/b.json.tmp, in the same folder, because a rename replaces a file
    // in one step only within one file system.
    const fs::path draft = file->string() + ".tmp";
    const bool saved = makeFolders(file->parent_path()) && writeAndFlush(draft, bytes) && move(draft, *file);
    // The report comes first, since erase may overwrite errno.
    if (!report(saved, "save", path)) erase(draft);
    return saved;
}

bool Storage::Remove(std::string_view path) {
    const auto file = Resolve(path, Folder::documents);
    return report(file && erase(*file), "remove", path);
}

bool Storage::Rename(std::string_view from, std::string_view to) {
    const auto source = Resolve(from, Folder::documents);
    const auto target = Resolve(to, Folder::documents);
    return report(source && target && move(*source, *target), "rename", from);
}

bool Storage::RenameToFreeName(std::string_view from, std::string_view to) {
    const auto source = Resolve(from, Folder::documents);
    const auto target = Resolve(to, Folder::documents);
    const bool renamed = source && target && moveToFreeName(*source, *target);
    // A taken name is an answer to the caller and is not logged. After a success errno may still
    // hold an old EEXIST, but both branches then return true.
    return errno == EEXIST ? renamed : report(renamed, "rename", from);
}

bool Storage::allowed() const {
    if (!gate || gate()) return true;
    // A refusal looks like a disk error to the callers, which pass errno on.
    errno = EIO;
    return false;
}

// Each folder made is flushed into its parent, so that a new player's folder outlives a power cut.
bool Storage::makeFolders(const fs::path& folder) const {
    if (!allowed()) return false;
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) return true;
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        std::error_code error;
        // For a/b this tries a and then a/b. A folder that already exists gives false without an
        // error, so the walk goes on and only new folders are flushed.
        if (fs::create_directory(made, error)) {
            flushFolderOf(made);
        } else if (error) {
            errno = error.value();
            return false;
        }
    }
    return true;
}

bool Storage::writeAndFlush(const fs::path& file, std::string_view bytes) const {
    std::FILE* out = allowed() ? std::fopen(file.c_str(), "wb") : nullptr;
    if (!out) return false;
    // The order counts: fflush hands the buffered bytes to the system, and only then can fsync
    // bring them to the disk.
    const bool written = allowed() &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size()) &&
                         allowed() && std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // fclose may change errno, so the first error is kept and put back below.
    const int writeError = errno;
    // Some file systems only report a failed write when the file is closed.
    const bool closed = std::fclose(out) == 0;
    if (!written) errno = writeError;
    return written && closed;
}

bool Storage::move(const fs::path& from, const fs::path& to) const {
    if (!allowed() || std::rename(from.c_str(), to.c_str()) != 0) return false;
    flushFolderOf(to);
    return true;
}

// Without RENAME_NOREPLACE, which some file systems lack, a look first has to do: only the game writes here.
bool Storage::moveToFreeName(const fs::path& from, const fs::path& to) const {
    if (!allowed()) return false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // These two codes mean that the flag or the call is not supported; any other, EEXIST among
        // them, is final.
        if (errno != EINVAL && errno != ENOSYS) return false;
        std::error_code ignored;
        // symlink_status looks at the name itself, so a link that leads nowhere still counts as
        // taken.
        if (fs::exists(fs::symlink_status(to, ignored))) {
            errno = EEXIST;
            return false;
        }
        if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    }
    flushFolderOf(to);
    return true;
}

bool Storage::erase(const fs::path& file) const {
    if (!allowed()) return false;
    // When nothing was there the folder has not changed, so success needs no flush.
    if (std::remove(file.c_str()) != 0) return errno == ENOENT;
    flushFolderOf(file);
    return true;
}

// The change has happened by now, and some file systems cannot flush a folder at all: a failure is only logged.
void Storage::flushFolderOf(const fs::path& file) const {
    // Names are kept in the folder and not in the file, so a rename or removal lasts through a
    // power cut only once the folder is flushed.
    const OpenFolder folder(allowed() ? opendir(file.parent_path().c_str()) : nullptr);
    report(folder && fsync(dirfd(folder.get())) == 0, "flush the folder of", file.native());
}

}  // namespace qalam
