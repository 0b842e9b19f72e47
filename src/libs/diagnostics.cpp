/*
 * Logs JSON values, and the heap and texture memory in use with the change since the previous
 * report.
 */
#include "libs/diagnostics.h"

#include <malloc.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qalam {
namespace {

constexpr std::string_view rule = "----------------------------------------";
constexpr double kilobyte = 1024;
constexpr double megabyte = 1024 * kilobyte;

void report(std::string_view user, std::size_t bytes, double& last) {
    const auto now = static_cast<double>(bytes);
    // 1572864 bytes after 1048576 read "1.500 MB (+512 KB)"; the first report counts from zero.
    Log("{} memory: {:.3f} MB ({:+.0f} KB)", user, now / megabyte, (now - last) / kilobyte);
    last = now;
}

}  // namespace

void vardump(const Json& value) {
    // Invalid UTF-8 is replaced, as the strict handler would throw.
    LogLine(value.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
}

bool MemoryMeter::MemoryStatus(std::size_t textureBytes) {
    const auto heap = mallinfo2();
    LogLine(rule);
    // Heap blocks in use, plus those that malloc mapped separately.
    report("program", heap.uordblks + heap.hblkhd, lastProgramBytes);
    report("texture", textureBytes, lastTextureBytes);
    LogLine(rule);
    return true;
}

}  // namespace qalam
