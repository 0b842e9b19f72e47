#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// Broken content: names the file at fault, and fails the build.
struct ContentError : std::runtime_error {
    ContentError(const Path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const Path& file);

/// Makes the file's folders first.
void WriteFile(const Path& file, std::string_view bytes);

/// The rows of a tab-separated table, without its heading, blank lines and lines that start with '#'.
std::vector<std::vector<std::string>> ReadTable(const Path& file, std::size_t columns);

std::vector<std::string> Split(std::string_view text, char separator);

using Arguments = std::vector<std::string>;

/// The body of a baker's `main`: prints what `bake` throws and turns it into the exit status.
int RunBaker(int argc, char** argv, void (*bake)(const Arguments&));

}  // namespace bake
