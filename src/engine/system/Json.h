#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Name.h"

namespace qalam {

/// Only declared here: a source file that makes, keeps or loops over JSON values includes <nlohmann/json.hpp>.
using Json = nlohmann::json;

inline constexpr int maxJsonDepth = 32;

/// Null for invalid text. Whatever is nested deeper than `maxJsonDepth` becomes null, and the rest is kept.
Json ParseJson(std::string_view text);

/// Never fails: broken UTF-8 is replaced, and a number that is not finite is written as null.
std::string EncodeJson(const Json& value);

// Readers for values that cannot be trusted. They take any value, so they chain:
//     ReadWhole(Member(world, "level"), 1, 4).value_or(1)

/// Null when the value is not an object or lacks the key.
const Json& Member(const Json& object, std::string_view key);

/// None when the value is not a list.
std::span<const Json> Elements(const Json& list);

/// In alphabetical order; none when the value is not an object.
std::vector<std::string_view> Keys(const Json& object);

bool IsNull(const Json& value);

/// A finite number from `low` to `high`.
std::optional<float> ReadNumber(const Json& value, float low = std::numeric_limits<float>::lowest(),
                                float high = std::numeric_limits<float>::max());

/// A number without a fraction, from `low` to `high`.
std::optional<int> ReadWhole(const Json& value, int low = std::numeric_limits<int>::min(),
                             int high = std::numeric_limits<int>::max());

std::optional<bool> ReadBool(const Json& value);

/// The text lives as long as the value does.
std::optional<std::string_view> ReadText(const Json& value);

/// The empty name for anything but a text that a name can hold.
Name ReadName(const Json& value);

}  // namespace qalam
