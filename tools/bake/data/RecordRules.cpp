/*
 * Completes a hand-written record in place and checks it. The order in BakeRecord matters: the
 * schema check comes first, so that later steps can convert entries without testing their types.
 * The picture then yields the width and height from which the body is derived, and the remaining
 * checks see the filled-in record. Values given in the file win over derived ones, and a failed
 * requirement throws a ContentError.
 */
#include "data/RecordRules.h"

#include <numbers>

#include "data/JsonFile.h"
#include "data/Schema.h"

namespace bake {
namespace {

/// Lifts the eye that runs along an animal's lower edge off the ground, so that it sees what lies there.
constexpr double groundClearance = 4;
/// A taller circle would keep the animal's centre too far above its food to eat it.
constexpr double largestRadius = 75;
/// Walking, jumping and throwing are tuned for animals of this mass.
constexpr double usualMass = 0.5;
// The density formula in fillInAnimalBody implies mass = density * pi * radius * radius /
// areaPerMass.
constexpr double areaPerMass = 10000;
/// Hardly felt in a step or a jump, but keeps an animal that is hurled within a screen, and lands it at a run.
constexpr double walkersDamping = 0.4;

/// The types whose kind can be welded to.
constexpr std::array stickyTypes{"branch", "brownblock", "fence", "icecube", "lantern",    "ramp",   "redblock",
                                 "rubber", "stairs",     "steel", "stump",   "trampoline", "window", "wood"};

// The entry must be present, since get throws on null.
double numberAt(const Record& record, const std::string& path) {
    return record.At(path).get<double>();
}

void fillInWord(Record& record, const Curriculum& curriculum) {
    const auto word = curriculum.letterOfType.find(record.Type());
    record.Require(word != curriculum.letterOfType.end(), "the table of words lacks " + record.Type());
    record.FillIn("letter", word->second);
    record.FillIn("sound", record.Type());
}

Picture namedPicture(const Record& record, const std::string& key, const Pictures& pictures) {
    const auto name = record.At(key).get<std::string>();
    const auto picture = pictures.Find(name);
    record.Require(picture.has_value(), "its " + key + " " + name + " has not been drawn");
    // Find reports 0 for a size that the art omits, and fillInPicture divides by the height and by
    // the aspect.
    record.Require(picture->width > 0 && picture->height > 0, name + " has no width or no height");
    return *picture;
}

// A frame has no animations, so naming one is refused there, while a skeleton must name one that
// it has.
void checkAnimation(const Record& record, const Picture& picture) {
    const auto animation = record.entries.value("defaultAnimation", "");
    if (animation.empty()) {
        record.Require(!picture.isSkeleton, "a skeleton needs a defaultAnimation");
    } else {
        record.Require(picture.animations.contains(animation), "its picture has no animation " + animation);
    }
}

void fillInPicture(Record& record, const Pictures& pictures) {
    record.FillIn("image", "icons/" + record.Type());
    // The first name found stays, because FillIn does not overwrite. For "lion" the skeleton
    // "art/lion.json" therefore wins over the frame "lion", and a filename given in the file wins
    // over both.
    for (const std::string& name : {"art/" + record.Type() + ".json", record.Type()}) {
        if (pictures.Find(name)) record.FillIn("filename", name);
    }
    const Picture icon = namedPicture(record, "image", pictures);
    record.Require(!icon.isSkeleton, "its image must be a frame");
    // Without a filename the icon supplies the size, but filename stays absent, which checkBody
    // refuses for a record with physics.
    const Picture picture = record.Has("filename") ? namedPicture(record, "filename", pictures) : icon;
    checkAnimation(record, picture);

    // One side given scales the other along.
    const double aspect = picture.width / picture.height;
    // The width must be filled in before the height, which is computed from it. A picture of 200
    // by 100 has aspect 2: a given height of 50 yields width 100, a given width of 80 yields
    // height 40, and with neither the result is 200 by 100.
    record.FillIn("width", record.Has("height") ? numberAt(record, "height") * aspect : picture.width);
    record.FillIn("height", numberAt(record, "width") / aspect);
}

void fillInAnimalBody(Record& record) {
    const double halfHeight = numberAt(record, "height") / 2;
    // A height of 100 gives radius 50 + 4 = 54. A height of 160 would give 84 and is capped at 75.
    record.FillIn("physics/radius", std::min(halfHeight + groundClearance, largestRadius));
    // Read back from the record, because the file may give its own radius, and density and offset
    // must follow that one.
    const double radius = numberAt(record, "physics/radius");
    // Larger animals get a lower density, so that the mass stays the same: about 0.55 for radius
    // 54 and 0.28 for radius 75.
    record.FillIn("physics/density", usualMass * areaPerMass / (std::numbers::pi * radius * radius));
    if (!record.Is("flyer")) record.FillIn("physics/linearDamping", walkersDamping);
    // Half the height plus this offset equals the radius. The offset is 4 for a height of 100 and,
    // at the capped radius, -5 for a height of 160.
    record.FillIn("spriteOffset", {{"x", 0}, {"y", radius - halfHeight}});
}

void fillInBox(Record& record) {
    const double width = numberAt(record, "width");
    const double height = numberAt(record, "height");
    // The box is centred on the origin: 60 by 40 starts at x -30, y -20.
    record.FillIn("areas/physics", {{"x", -width / 2}, {"y", -height / 2}, {"w", width}, {"h", height}});
}

void fillInBody(Record& record) {
    if (!record.Has("physics")) return;
    if (record.Is("animal")) fillInAnimalBody(record);
    // Must follow the animal's step, which sets a radius and so keeps an animal from getting a box
    // as well.
    if (!record.Has("physics/radius") && !record.Has("areas/multibodies")) fillInBox(record);
}

void checkBody(const Record& record) {
    // Exactly one of the two must hold, so an effect with physics is refused as well.
    record.Require(record.Has("physics") != record.Is("effect"), "must either have physics or be of class effect");
    if (!record.Has("physics")) return;
    record.Require(record.Has("physicsClasses"), "a body without physicsClasses falls through the ground");
    record.Require(record.Has("filename"), "has a body, but no picture named " + record.Type());
    // mainElement counts from 1. Absent multibodies have size 0, so any mainElement is then
    // refused.
    record.Require(
        !record.Has("physics/mainElement") || record.At("physics/mainElement") <= record.At("areas/multibodies").size(),
        "its mainElement is none of its multibodies");
}

void checkAnimal(const Record& record) {
    const nlohmann::json& filtered = record.At("physics/filteredClasses");
    // Absent filteredClasses iterate as empty, so an animal has to list the class explicitly.
    record.Require(std::count(filtered.begin(), filtered.end(), "animal") > 0,
                   "an animal must pass through class animal");
    // An absent pickable is null, which differs from true and passes.
    record.Require(record.At("pickable") != true, "an animal cannot be pickable");
}

void checkClasses(const Record& record) {
    const auto needs = [&record](bool applies, const std::string& who, const std::string& path) {
        record.Require(!applies || record.Has(path), who + " needs " + path);
    };
    needs(record.Is("perch"), "a perch", "areas/perch");
    needs(record.Is("climber"), "a climber", "climbingSpeed");
    needs(record.Is("bug"), "a bug", "lifeTime");
    needs(record.Is("weather"), "a weather", "weatherType");
    needs(record.Is("weather"), "a weather", "weatherTime");
    needs(record.At("layer") == "background", "the background layer", "level");
    // Either both hold or neither does.
    record.Require(record.Is("weather") == (record.At("layer") == "weather"), "class and layer weather go together");
    // A new type of class sticky must also be added to stickyTypes.
    record.Require(!record.Is("sticky") || std::ranges::count(stickyTypes, record.Type()) > 0,
                   "carries class sticky, but is not among the bake's stickyTypes");
}

}  // namespace

Record BakeRecord(const Path& file, const Curriculum& curriculum, const Pictures& pictures) {
    Record record{file, ReadJsonFile(file)};
    CheckSchema(record);
    fillInWord(record, curriculum);
    fillInPicture(record, pictures);
    fillInBody(record);
    checkBody(record);
    checkClasses(record);
    if (record.Is("animal")) checkAnimal(record);
    return record;
}

}  // namespace bake
