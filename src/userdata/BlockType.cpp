/*
 * Turns one JSON record into a BlockType. FromJson hands most members to the overload of `take`
 * that fits the field's C++ type, so the declaration in the struct decides how a value is read.
 * Enums go through `choose`, and the read functions build the nested parts. All of it expects a
 * freshly made block, whose defaults stand for what the record leaves out.
 */
#include "userdata/BlockType.h"

#include <nlohmann/json.hpp>

namespace qalam {
namespace {

using Layer = BlockType::Layer;

constexpr std::pair<std::string_view, Layer> layers[] = {
    {"weather", Layer::weather}, {"background", Layer::background}, {"foreground", Layer::foreground},
    {"game", Layer::game},       {"front", Layer::front},           {"back", Layer::back}};
constexpr std::pair<std::string_view, BodyType> bodyTypes[] = {{"kinematic", BodyType::kinematic},
                                                               {"static", BodyType::stationary}};

// Each `take` leaves the field at its default when the value is absent.
void take(const Json& value, float& field) {
    field = ReadNumber(value).value_or(field);
}
void take(const Json& value, int& field) {
    field = ReadWhole(value).value_or(field);
}
void take(const Json& value, bool& field) {
    field = ReadBool(value).value_or(field);
}
// An absent value empties the field, so a missing setting stays distinct from 0.
void take(const Json& value, std::optional<float>& field) {
    field = ReadNumber(value);
}
void take(const Json& value, std::string& field) {
    field = ReadText(value).value_or("");
}
void take(const Json& value, Name& field) {
    field = ReadName(value);
}

// Each axis is read on its own: a `flip` that gives only a y of -1 becomes {1, -1}, as x keeps its
// default.
void take(const Json& value, Vec2& field) {
    take(Member(value, "x"), field.x);
    take(Member(value, "y"), field.y);
}

template <class T>
void take(const Json& list, std::vector<T>& field) {
    // The element is added before it is read, so an unreadable one stays in the list as a default
    // value and the later ones keep their positions. Flat polygons depend on this for their pairs.
    for (const Json& value : Elements(list)) take(value, field.emplace_back());
}

// Leaves the field alone when no name matches: an unlisted layer stays Layer::none, and an
// unlisted body type stays dynamic. Without a text, ReadText gives an empty optional, which equals
// no name.
template <class Choice, std::size_t Count>
void choose(const Json& value, const std::pair<std::string_view, Choice> (&choices)[Count], Choice& field) {
    for (const auto& [name, choice] : choices) {
        if (name == ReadText(value)) field = choice;
    }
}

Rect readRect(const Json& json) {
    Rect rect;
    take(Member(json, "x"), rect.x);
    take(Member(json, "y"), rect.y);
    take(Member(json, "w"), rect.w);
    take(Member(json, "h"), rect.h);
    return rect;
}

BlockType::Physics readPhysics(const Json& json) {
    BlockType::Physics physics;
    take(Member(json, "radius"), physics.radius);
    take(Member(json, "density"), physics.density);
    take(Member(json, "friction"), physics.friction);
    take(Member(json, "bounce"), physics.bounce);
    take(Member(json, "isSensor"), physics.isSensor);
    take(Member(json, "fixedRotation"), physics.fixedRotation);
    take(Member(json, "linearDamping"), physics.linearDamping);
    take(Member(json, "filteredClasses"), physics.filteredClasses);
    choose(Member(json, "bodyType"), bodyTypes, physics.bodyType);
    // Read directly, because there is no `take` for an optional whole number.
    physics.mainElement = ReadWhole(Member(json, "mainElement"));
    return physics;
}

std::vector<Vec2> readFlatPolygon(const Json& json) {
    std::vector<float> coordinates;
    take(json, coordinates);
    std::vector<Vec2> points;
    // Takes the numbers in pairs: 0, 0, 10, 0, 10, 5 gives the points (0, 0), (10, 0) and (10, 5).
    // A last number without a partner is dropped.
    for (std::size_t i = 1; i < coordinates.size(); i += 2) points.push_back({coordinates[i - 1], coordinates[i]});
    return points;
}

std::vector<Vec2> readOutline(const Json& json) {
    // Only a box with a positive width counts as a rectangle; anything else is read as a list of
    // points.
    if (const Rect box = readRect(json); box.w > 0) return Corners(box);
    std::vector<Vec2> points;
    take(json, points);
    return points;
}

BlockType::Areas readAreas(const Json& json) {
    BlockType::Areas areas;
    for (const Json& part : Elements(Member(json, "multibodies"))) areas.multibodies.push_back(readFlatPolygon(part));
    areas.physics = readOutline(Member(json, "physics"));
    if (const Json& perch = Member(json, "perch"); !IsNull(perch)) {
        const Rect box = readRect(perch);
        // The x and y become the offset unchanged, so the record gives the middle of the perch and
        // not a corner.
        areas.perch = {{box.x, box.y}, box.Size(), ReadNumber(Member(perch, "rot")).value_or(0)};
    }
    return areas;
}

void readBody(const Json& json, BlockType& block) {
    take(Member(json, "physicsClasses"), block.physicsClasses);
    for (const Json& name : Elements(Member(json, "classes"))) block.classes.Add(ReadName(name));
    // Lets BlockTypes::OfClass find a block by its physics classes too. They must have been read
    // by now.
    for (const Name& name : block.physicsClasses) block.classes.Add(name);
    // Without this member the optional stays empty, and BlockTypes computes no filter for the
    // block.
    if (const Json& physics = Member(json, "physics"); !IsNull(physics)) block.physics = readPhysics(physics);
    block.areas = readAreas(Member(json, "areas"));
}

}  // namespace

// The type is the key of the record in the catalogue, not a member of the record.
BlockType BlockType::FromJson(Name type, const Json& record) {
    BlockType block{.type = type};
    const auto read = [&record](std::string_view key, auto& field) { take(Member(record, key), field); };
    readBody(record, block);

    read("letter", block.letter);
    read("rank", block.rank);
    read("sound", block.sound);

    read("image", block.image);
    read("filename", block.filename);
    read("width", block.width);
    read("height", block.height);
    read("defaultAnimation", block.defaultAnimation);
    read("spriteOffset", block.spriteOffset);
    read("loopAnimation", block.loopAnimation);
    read("useIconInMenu", block.useIconInMenu);
    read("flip", block.flip);

    read("pickable", block.pickable);
    choose(Member(record, "layer"), layers, block.layer);
    read("alwaysBack", block.alwaysBack);
    read("level", block.level);
    read("spawnX", block.spawnX);
    read("spawnY", block.spawnY);
    read("gameEffect", block.gameEffect);
    read("perchSpawn", block.perchSpawn);

    read("lifeTime", block.lifeTime);
    read("hungerTime", block.hungerTime);
    read("foodClass", block.foodClass);
    read("weight", block.weight);
    read("power", block.power);
    // Separate from the `bounce` within `physics`, which readPhysics stores in the body's
    // settings.
    read("bounce", block.bounce);
    read("climbingSpeed", block.climbingSpeed);
    read("climbingRotation", block.climbingRotation);

    read("weatherType", block.weatherType);
    read("maxWind", block.maxWind);
    read("weatherTime", block.weatherTime);
    read("targetTime", block.targetTime);
    read("targetPhase", block.targetPhase);
    return block;
}

}  // namespace qalam
