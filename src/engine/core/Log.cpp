/*
 * Sends a line to standard output by its length, so the text needs no closing null.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace qalam {

void LogLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace qalam
