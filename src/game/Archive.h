#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/system/Json.h"
#include "game/Countdown.h"
#include "game/Ref.h"

namespace qalam {

/// Writes an entity's lasting fields or reads them back, so that one list of fields does both.
/// A saved value of the wrong type or out of range is refused: a plain field keeps its default, any other is emptied.
class Archive {
public:
    using Lookup = std::function<Entity*(int id)>;
    static constexpr float largest = 1e6;

    explicit Archive(Json& destination) : out(&destination) {}
    /// `find` resolves the ids of saved references.
    Archive(const Json& source, Lookup find) : in(&source), find(std::move(find)) {}

    bool IsLoading() const { return in != nullptr; }

    void operator()(std::string_view key, bool& value);
    void operator()(std::string_view key, Name& value);
    void operator()(std::string_view key, int& value, int low, int high);
    void operator()(std::string_view key, std::optional<int>& value, int low, int high);
    void operator()(std::string_view key, float& value, float low = -largest, float high = largest);
    void operator()(std::string_view key, std::optional<float>& value, float low = -largest, float high = largest);
    void operator()(std::string_view key, Countdown& value, float longest = largest) {
        (*this)(key, value.left, 0, longest);
    }
    /// A point in or around the world.
    void operator()(std::string_view key, Vec2& value);
    void operator()(std::string_view key, std::optional<Vec2>& value);

    /// A reference comes back only when it leads to another entity, of that class and of the field's kind.
    template <class Kind>
    void operator()(std::string_view key, Ref<Kind>& field, const Name& requiredClass) {
        Ref<> ref = field ? Ref<>(*field) : field.Lost() ? Ref<>::Gone() : Ref<>();
        link(key, ref, requiredClass);
        if (!IsLoading()) return;
        auto* entity = dynamic_cast<Kind*>(ref.Get());
        field = entity ? Ref<Kind>(*entity) : ref.Lost() ? Ref<Kind>::Gone() : Ref<Kind>();
    }

    /// A list of fixed length, in which an empty place is saved as false.
    void operator()(std::string_view key, std::span<Ref<>> fields, const Name& requiredClass);

    /// Fields that are saved together under one key.
    void Nested(std::string_view key, const std::function<void(Archive&)>& fields);

private:
    void link(std::string_view key, Ref<>& ref, const Name& requiredClass);
    Ref<> readLink(const Json& saved, const Name& requiredClass) const;

    Json* out = nullptr;
    const Json* in = nullptr;
    Lookup find;
};

/// An object of `x` and `y`, unless one of them is far outside the world.
std::optional<Vec2> ReadPoint(const Json& saved);
Json PointToJson(Vec2 point);

/// What is not finite is saved as 0.
float Finite(float value);

}  // namespace qalam
