#pragma once

#include <nlohmann/json.hpp>

#include "common/Files.h"

namespace bake {

/// Refuses invalid text, and an object that gives a key twice.
nlohmann::json ReadJsonFile(const Path& file);

}  // namespace bake
