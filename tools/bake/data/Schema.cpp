/*
 * Checks the shape of a record with small rules that are combined into larger ones. A Rule
 * examines one Entry and throws through Record::Require when the value does not fit; builders such
 * as whole, listOf and object return a Rule made from bounds or from other rules. CheckSchema
 * applies the rule for a whole record to its root. From there, objects and lists hand each child
 * on with a longer path, so that a failure names its place, such as "physics/radius".
 */
#include "data/Schema.h"

#include <fmt/format.h>

#include <set>

#include "data/Curriculum.h"
#include "engine/core/Name.h"
#include "engine/core/Vec2.h"

namespace bake {
namespace {

using nlohmann::json;
using qalam::Vec2;

/// A value of a record under examination.
struct Entry {
    // An Entry only refers to the record and the value, so it must not outlive them.
    const Record& record;
    std::string path;
    const json& value;

    // The root's path is empty, so its members get a bare key without a leading slash. Elements of
    // a list are numbered from 0, as in "classes/0".
    Entry Child(const std::string& key, const json& child) const {
        return {record, path.empty() ? key : path + "/" + key, child};
    }
    void MustBe(bool condition, std::string_view what) const {
        record.Require(condition, fmt::format("{} must be {}", path.empty() ? "a record" : path, what));
    }
};

using Rule = std::function<void(const Entry&)>;

void truth(const Entry& entry) {
    entry.MustBe(entry.value.is_boolean(), "true or false");
}
void text(const Entry& entry) {
    entry.MustBe(entry.value.is_string(), "a text");
}
void number(const Entry& entry) {
    entry.MustBe(entry.value.is_number(), "a number");
}
void positive(const Entry& entry) {
    // The type test has to come first: the JSON library orders values of different types by type,
    // so a text would also compare as above 0.
    entry.MustBe(entry.value.is_number() && entry.value > 0, "a number above 0");
}
void amount(const Entry& entry) {
    entry.MustBe(entry.value.is_number() && entry.value >= 0, "a number from 0 up");
}

void name(const Entry& entry) {
    text(entry);
    // text has already thrown for anything but a string, so the conversion cannot fail. The size
    // is in bytes, so a letter outside ASCII counts more than once.
    const std::size_t length = entry.value.get<std::string>().size();
    entry.MustBe(length > 0 && length <= qalam::Name::maxLength,
                 fmt::format("1 to {} letters", qalam::Name::maxLength));
}

void hour(const Entry& entry) {
    amount(entry);
    entry.MustBe(entry.value <= 24, "an hour from 0 to 24");
}

Rule whole(int low, int high) {
    return [=](const Entry& entry) {
        // Goes by how the number is written: 3 passes, but 3.0 is stored as floating point and is
        // refused.
        entry.MustBe(entry.value.is_number_integer() && entry.value >= low && entry.value <= high,
                     fmt::format("a whole number from {} to {}", low, high));
    };
}

Rule oneOf(const std::vector<json>& choices) {
    return [=](const Entry& entry) {
        entry.MustBe(std::count(choices.begin(), choices.end(), entry.value) > 0, "one of " + json(choices).dump());
    };
}

Rule listOf(const Rule& rule) {
    return [=](const Entry& entry) {
        entry.MustBe(entry.value.is_array() && !entry.value.empty(), "a list that is not empty");
        for (const auto& [index, element] : entry.value.items()) rule(entry.Child(index, element));
    };
}

Rule object(const std::map<std::string, Rule>& rules, const std::vector<std::string>& required = {}) {
    return [=](const Entry& entry) {
        entry.MustBe(entry.value.is_object(), "an object");
        for (const auto& [key, value] : entry.value.items()) {
            const Entry member = entry.Child(key, value);
            // Must precede rules.at, which would throw for an unknown key without naming its path.
            entry.record.Require(rules.contains(key), "unknown key " + member.path);
            rules.at(key)(member);
        }
        // The child serves only to put the missing key's path in the message. As that key has no
        // value, the parent's is passed along.
        for (const std::string& key : required)
            entry.Child(key, entry.value).MustBe(entry.value.contains(key), "given");
    };
}

void names(const Entry& entry) {
    listOf(name)(entry);
    // The set drops repeats, so a smaller size than the list's reveals them.
    entry.MustBe(entry.value.get<std::set<std::string>>().size() == entry.value.size(), "free of repeats");
}

void point(const Entry& entry) {
    object({{"x", number}, {"y", number}}, {"x", "y"})(entry);
}

/// Convex, when every other corner lies strictly on one and the same side of each edge.
bool isConvex(const std::vector<Vec2>& corners) {
    // Collects the sign of each corner's side for each edge. A square yields one sign, a dent adds
    // the opposite one, and three corners in a line add 0.
    std::set<int> sides;
    const std::size_t count = corners.size();
    for (std::size_t from = 0; from < count; ++from) {
        const Vec2 edge = corners[(from + 1) % count] - corners[from];
        // Starts at 2, because the corners at steps 0 and 1 lie on the edge itself and would yield
        // 0.
        for (std::size_t step = 2; step < count; ++step) {
            sides.insert(qalam::Sign(Dot({-edge.y, edge.x}, corners[(from + step) % count] - corners[from])));
        }
    }
    // With fewer than three corners the inner loop never runs and the set stays empty, which is
    // refused here. That is where the lower limit of 3 in checkPolygon comes from.
    return sides.size() == 1 && !sides.contains(0);
}

void checkPolygon(const Entry& entry, const std::vector<Vec2>& corners) {
    constexpr std::size_t mostCorners = 8;
    entry.MustBe(corners.size() <= mostCorners && isConvex(corners), "a convex polygon of 3 to 8 corners");
}

void flatPolygon(const Entry& entry) {
    listOf(number)(entry);
    const json& list = entry.value;
    // Must come before the loop, which reads elements in twos and would run past the end of an odd
    // list. The list 0, 0, 10, 0, 0, 10 gives the corners (0, 0), (10, 0) and (0, 10).
    entry.MustBe(list.size() % 2 == 0, "pairs of x and y");
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < list.size(); i += 2)
        corners.push_back({list[i].get<float>(), list[i + 1].get<float>()});
    checkPolygon(entry, corners);
}

// Keys passed in are allowed but not required: a perch may give "rot", yet must give the four
// sides. insert leaves a rule passed in for one of those four as it is.
Rule rectangle(std::map<std::string, Rule> rules = {}) {
    rules.insert({{"x", number}, {"y", number}, {"w", positive}, {"h", positive}});
    return object(rules, {"x", "y", "w", "h"});
}

void outline(const Entry& entry) {
    // An object is taken as a rectangle, and anything else has to be a list of points that form a
    // convex polygon.
    if (entry.value.is_object()) return rectangle()(entry);
    listOf(point)(entry);
    std::vector<Vec2> corners;
    for (const json& corner : entry.value) corners.push_back({corner["x"].get<float>(), corner["y"].get<float>()});
    checkPolygon(entry, corners);
}

Rule physics() {
    constexpr int mostElements = 16;
    return object({
        {"radius", positive},
        {"density", positive},
        {"friction", amount},
        {"bounce", amount},
        {"linearDamping", amount},
        {"isSensor", truth},
        {"bodyType", oneOf({"dynamic", "kinematic", "static"})},
        {"fixedRotation", truth},
        {"mainElement", whole(1, mostElements)},
        {"filteredClasses", names},
    });
}

Rule blockType() {
    constexpr int nearestLayer = 5;
    constexpr int lastMoonPhase = 5;
    const std::map<std::string, Rule> rules{
        {"rank", whole(1, lastStage)},
        {"classes", names},
        {"physicsClasses", names},
        {"physics", physics()},
        {"areas",
         object({{"multibodies", listOf(flatPolygon)}, {"physics", outline}, {"perch", rectangle({{"rot", number}})}})},
        {"image", text},
        {"filename", text},
        {"width", positive},
        {"height", positive},
        {"defaultAnimation", name},
        {"spriteOffset", point},
        {"loopAnimation", truth},
        {"useIconInMenu", truth},
        {"flip", object({{"x", oneOf({-1, 1})}, {"y", oneOf({-1, 1})}})},
        {"pickable", truth},
        {"layer", oneOf({"weather", "background", "foreground", "game", "front", "back"})},
        {"alwaysBack", truth},
        {"level", whole(-1, nearestLayer)},
        {"spawnX", number},
        {"spawnY", number},
        {"gameEffect", truth},
        {"perchSpawn", truth},
        {"lifeTime", positive},
        {"hungerTime", positive},
        {"foodClass", name},
        {"weight", positive},
        {"power", amount},
        {"bounce", amount},
        {"climbingSpeed", positive},
        {"climbingRotation", number},
        {"weatherType", name},
        {"maxWind", amount},
        {"weatherTime", positive},
        {"targetTime", hour},
        {"targetPhase", whole(0, lastMoonPhase)},
    };
    // Only the rank is mandatory here. Other entries may be derived later, and those that depend
    // on a class are demanded in checkClasses.
    return object(rules, {"rank"});
}

}  // namespace

void CheckSchema(const Record& record) {
    blockType()({record, "", record.entries});
}

}  // namespace bake
