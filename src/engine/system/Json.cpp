/*
 * Parses and writes JSON and reads values whose shape is unknown. Bad input leads to null, an
 * empty result or nothing instead of an exception, which lets the readers be chained without
 * checks in between. ParseJson limits the nesting once, and that bounds the recursion of later
 * copying and writing.
 */
#include "engine/system/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace qalam {
namespace {

// Parsing and destroying a value use no recursion, but copying, comparing and writing it do.
void cutBelow(Json& value, int depth) {
    if (!value.is_structured()) return;
    if (depth == 0) {
        value = nullptr;
        return;
    }
    // Plain values at the limit stay and only lists and objects are cut: with a depth of 1, [1,
    // [2]] becomes [1, null].
    for (Json& child : value) cutBelow(child, depth - 1);
}

// Compares as double, before the callers narrow the number. A value such as 1e39 is thus refused
// and never reaches a cast to float or int that it would overflow.
std::optional<double> readInRange(const Json& value, double low, double high) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (std::isfinite(number) && number >= low && number <= high) return number;
    return std::nullopt;
}

}  // namespace

Json ParseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return nullptr;
    cutBelow(value, maxJsonDepth);
    return value;
}

std::string EncodeJson(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    // One shared null that lasts as long as the program, so a reference to it can be returned for
    // any missing key.
    static const Json absent;
    // On anything but an object, `find` gives the end, so no check of the type is needed first.
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::span<const Json> Elements(const Json& list) {
    if (!list.is_array()) return {};
    // Refers to the list's own storage without copying it, so the span must not be used once the
    // list has changed or gone.
    return list.get_ref<const Json::array_t&>();
}

std::vector<std::string_view> Keys(const Json& object) {
    std::vector<std::string_view> keys;
    if (!object.is_object()) return keys;
    // The views point at the keys inside the object and hold only while it keeps those members.
    for (const auto& member : object.get_ref<const Json::object_t&>()) keys.push_back(member.first);
    return keys;
}

bool IsNull(const Json& value) {
    return value.is_null();
}

std::optional<float> ReadNumber(const Json& value, float low, float high) {
    const auto number = readInRange(value, low, high);
    if (!number) return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<int> ReadWhole(const Json& value, int low, int high) {
    const auto number = readInRange(value, low, high);
    // 3.0 passes as 3 and 3.5 is refused, not rounded. Both int limits are exact as doubles, so
    // the range check is exact too.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<bool> ReadBool(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string_view> ReadText(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get_ref<const std::string&>();
}

Name ReadName(const Json& value) {
    const std::string_view text = ReadText(value).value_or("");
    // A text longer than a name can hold gives the empty name and is not cut short, which could
    // make it equal to another name.
    return text.size() <= Name::maxLength ? Name(text) : Name();
}

}  // namespace qalam
