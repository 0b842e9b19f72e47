/*
 * Each call with a key and a field writes the field to the JSON or reads it back, depending on
 * which of the two pointers the constructor set. The plain overloads for whole numbers, fractions
 * and points go through the optional ones. References are saved as entity ids and resolved through
 * the lookup on loading, with a mark of their own for an entity that is gone.
 */
#include "game/Archive.h"

#include <nlohmann/json.hpp>

#include "game/entities/Entity.h"

namespace qalam {
namespace {

constexpr float farthest = 2 * worldWidth;

// A live reference is saved with its id, a lost one with the destroy mark and an unset one as
// false, so that loading can tell the three apart.
Json linkToJson(const Ref<>& ref) {
    if (ref) return {{"entity", ref->id}};
    return ref.Lost() ? Json{{"destroy", true}} : Json(false);
}

}  // namespace

float Finite(float value) {
    // JSON has no notation for infinity or NaN.
    return std::isfinite(value) ? value : 0;
}

std::optional<Vec2> ReadPoint(const Json& saved) {
    const auto x = ReadNumber(Member(saved, "x"), -farthest, farthest);
    const auto y = ReadNumber(Member(saved, "y"), -farthest, farthest);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

Json PointToJson(Vec2 point) {
    return {{"x", Finite(point.x)}, {"y", Finite(point.y)}};
}

void Archive::operator()(std::string_view key, bool& value) {
    if (in) value = ReadBool(Member(*in, key)).value_or(value);
    if (out) (*out)[key] = value;
}

void Archive::operator()(std::string_view key, Name& value) {
    if (const Name saved = in ? ReadName(Member(*in, key)) : Name(); !saved.Empty()) value = saved;
    if (out && !value.Empty()) (*out)[key] = value.Text();
}

void Archive::operator()(std::string_view key, std::optional<int>& value, int low, int high) {
    // Assigned even when nothing valid was read, so a missing key empties the field, just as an
    // empty field leaves its key out.
    if (in) value = ReadWhole(Member(*in, key), low, high);
    if (out && value) (*out)[key] = *value;
}

void Archive::operator()(std::string_view key, std::optional<float>& value, float low, float high) {
    if (in) value = ReadNumber(Member(*in, key), low, high);
    // Finite has to come first, because clamp lets NaN through. In a range from 5 to 10, NaN
    // becomes 0 and then 5.
    if (out && value) (*out)[key] = std::clamp(Finite(*value), low, high);
}

void Archive::operator()(std::string_view key, std::optional<Vec2>& value) {
    if (in) value = ReadPoint(Member(*in, key));
    if (out && value) (*out)[key] = PointToJson(*value);
}

void Archive::operator()(std::string_view key, int& value, int low, int high) {
    // A refused value empties only this copy, and the field then keeps what it held before.
    std::optional saved = value;
    (*this)(key, saved, low, high);
    value = saved.value_or(value);
}

void Archive::operator()(std::string_view key, float& value, float low, float high) {
    std::optional saved = value;
    (*this)(key, saved, low, high);
    value = saved.value_or(value);
}

void Archive::operator()(std::string_view key, Vec2& value) {
    std::optional saved = value;
    (*this)(key, saved);
    value = saved.value_or(value);
}

void Archive::operator()(std::string_view key, std::span<Ref<>> fields, const Name& requiredClass) {
    if (out) {
        Json& list = (*out)[key] = Json::array();
        for (const Ref<>& field : fields) list.push_back(linkToJson(field));
        return;
    }
    const auto saved = Elements(Member(*in, key));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Places are matched by index: a saved list that is too short leaves the rest empty, and
        // surplus elements are ignored.
        fields[i] = i < saved.size() ? readLink(saved[i], requiredClass) : Ref<>();
    }
}

void Archive::Nested(std::string_view key, const std::function<void(Archive&)>& fields) {
    // The inner archive keeps a pointer, so the new object is stored under its key first and the
    // fields are then written into it in place.
    Archive inner = in ? Archive(Member(*in, key), find) : Archive((*out)[key] = Json::object());
    fields(inner);
}

void Archive::link(std::string_view key, Ref<>& ref, const Name& requiredClass) {
    if (in) ref = readLink(Member(*in, key), requiredClass);
    if (out && ref.IsSet()) (*out)[key] = linkToJson(ref);
}

Ref<> Archive::readLink(const Json& saved, const Name& requiredClass) const {
    if (ReadBool(Member(saved, "destroy")).value_or(false)) return Ref<>::Gone();
    const auto id = ReadWhole(Member(saved, "entity"));
    // The lookup must already know the entity at this moment, or the reference comes back empty.
    Entity* entity = id ? find(*id) : nullptr;
    return entity && entity->Is(requiredClass) ? Ref<>(*entity) : Ref<>();
}

}  // namespace qalam
