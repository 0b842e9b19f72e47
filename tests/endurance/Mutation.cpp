/*
 * Damages a saved file in repeatable ways, as the random source directs. A few files are damaged
 * as bytes; the others are parsed, changed in one to twelve rounds and encoded again. Each round
 * lists all the places in the tree afresh, because a change can destroy values that the old list
 * points to.
 */
#include "endurance/Mutation.h"

#include <nlohmann/json.hpp>

#include "engine/system/Json.h"

namespace qalam {
namespace {

constexpr std::string_view abyss = R"("abyss")";
constexpr std::size_t abyssDepth = 20'000;

/// A value inside the file, and the key under which it stands.
struct Place {
    // Both pointers reach into the live tree and hold only until something above or at this place
    // is replaced or erased. In an array the key is the index in decimal, such as "2".
    Json* parent;
    std::string key;
    Json* value;
};

using Places = std::vector<Place>;

// Lists a parent before what it contains. The root itself gets no place, so a bare number or null
// yields an empty list.
void collect(Json& parent, Places& places) {
    if (!parent.is_structured()) return;
    for (const auto& [key, value] : parent.items()) {
        places.push_back({&parent, key, &value});
        collect(value, places);
    }
}

/// The value at any suitable place, or null.
template <class Test>
Json anyValue(const Places& places, Random& random, Test suits) {
    std::vector<const Json*> values;
    for (const Place& place : places) {
        if (suits(place)) values.push_back(place.value);
    }
    // The result is a copy, so it can be written over a place that contains the value it came
    // from.
    return values.empty() ? Json() : *random.Pick(values);
}

Json nonsense(Random& random) {
    static const Json values =
        Json::parse(R"([null, true, false, "", "lion", "\u0000", "a name far too long for any name",
        [], [[]], [1, 2], {}, {"x": 1e30, "y": "up"}, {"destroy": true}, {"entity": 7}, {"entity": 92}, "abyss",
        0, -1, 0.5, 1e-40, 999999, -999999, 2147483647, -2147483648, 4294967296, 3e38, 1e308, -1e308])");
    return random.Pick(values);
}

// Values that look sound get past the readers, and leave the fields at odds with each other.
Json plausible(const Place& place, const Places& places, Random& random) {
    static constexpr double factors[] = {0, -1, 0.01, 0.5, 2, 10, 1000};
    const Json& value = *place.value;
    if (value.is_boolean()) return !value.get<bool>();
    // The sum is a double, so a whole number comes back as a floating one: 5 may become 8.0.
    if (value.is_number_integer()) return value.get<double>() + random.Int(-3, 3);
    if (value.is_number()) return value.get<double>() * random.Pick(factors) + random.Int(0, 1);
    // The place itself is among the candidates, so a match always exists, and the value may stay
    // as it was.
    return anyValue(places, random, [&](const Place& other) { return other.value->type() == value.type(); });
}

void erase(const Place& place) {
    // The cast gives both branches the type void, since erasing by key returns a count and erasing
    // by index returns nothing.
    place.parent->is_array() ? place.parent->erase(std::stoul(place.key)) : void(place.parent->erase(place.key));
}

// Gives an entity a field that another has, or a reference to another in place of the right one.
void crossWires(const Places& places, Random& random) {
    // Both donors are copied before the loop starts to overwrite the places they may come from.
    const Json id = anyValue(places, random, [](const Place& place) { return place.key == "id"; });
    const Json fields = anyValue(places, random, [](const Place& place) { return place.key == "persistent"; });
    for (const Place& place : places) {
        if (place.key == "entity" && place.value->is_number() && random.Int(0, 2) == 0)
            *place.value = id.is_primitive() ? id : Json();
        // The update can replace values whose children are still in the list, so the loop ends
        // here. The numbers replaced above have no children, and the loop may go on after them.
        if (place.key == "persistent" && place.value->is_object() && fields.is_object() && random.Int(0, 9) == 0)
            return place.value->update(fields);
    }
}

void mutateValue(Json& root, Random& random) {
    Places places;
    collect(root, places);
    if (places.empty()) return;
    const Place& place = random.Pick(places);
    const auto isNamesake = [&](const Place& other) { return other.key == place.key; };
    switch (random.Int(0, 7)) {
        case 0: return erase(place);
        case 1: return crossWires(places, random);
        case 2: *place.value = anyValue(places, random, isNamesake); return;
        case 3:
        case 4: *place.value = nonsense(random); return;
        default: *place.value = plausible(place, places, random);
    }
}

std::string garbled(std::string bytes, Random& random) {
    // Needs at least one byte. A cut keeps the bytes before this index, so the last byte is always
    // lost; otherwise one bit flips, as when bit 1 turns 'a' into 'c'.
    const auto at = static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size()) - 1));
    if (random.Int(0, 1) == 0) return bytes.substr(0, at);
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Int(0, 7)));
    return bytes;
}

}  // namespace

std::string Mutated(const std::string& file, Random& random) {
    if (random.Int(1, 12) == 1) return garbled(file, random);
    Json root = random.Int(1, 50) == 1 ? nonsense(random) : ParseJson(file);
    for (int count = random.Int(1, 12); count > 0; --count) mutateValue(root, random);
    std::string text = EncodeJson(root);
    // The nesting is written into the text, so no tree that deep is ever built here. The marker
    // includes its quotes, which makes the string an array of 20,000 levels. Only the first marker
    // is expanded.
    if (const auto at = text.find(abyss); at != std::string::npos)
        text.replace(at, abyss.size(), std::string(abyssDepth, '[') + std::string(abyssDepth, ']'));
    return text;
}

}  // namespace qalam
