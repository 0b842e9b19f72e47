/*
 * Holds what bakers share: whole-file reading and writing, tables and the frame around main. File
 * and table errors are thrown as ContentError, and RunBaker reports them.
 */
#include "common/Files.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace bake {

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush pushes buffered bytes out before the check, so a full disk is noticed here and not
    // silently in the destructor.
    if (!(out << bytes << std::flush)) throw ContentError(file, "cannot be written");
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // After the last piece, end + 1 wraps to 0 and nothing more is removed. "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty piece.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(std::min(text.size(), end + 1))) {
        end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
    }
    return pieces;
}

std::vector<std::vector<std::string>> ReadTable(const Path& file, std::size_t columns) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        rows.push_back(Split(line, '\t'));
        // The heading is still among the rows here, so it needs the right number of columns too.
        if (rows.back().size() != columns) throw ContentError(file, fmt::format("not {} columns: {}", columns, line));
    }
    if (rows.empty()) throw ContentError(file, "has no heading");
    rows.erase(rows.begin());
    return rows;
}

int RunBaker(int argc, char** argv, void (*bake)(const Arguments&)) {
    try {
        bake(Arguments(argv + 1, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

}  // namespace bake
