#pragma once

#include <cstddef>

#include "engine/system/Json.h"

namespace qalam {

/// Logs a nested value, indented.
void vardump(const Json& value);

/// Reports the memory in use, and how it has changed since its last report.
class MemoryMeter {
public:
    bool MemoryStatus(std::size_t textureBytes);

private:
    double lastProgramBytes = 0;
    double lastTextureBytes = 0;
};

}  // namespace qalam
