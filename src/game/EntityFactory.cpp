#include "game/EntityFactory.h"

#include "engine/core/Log.h"
#include "game/entities/Entity.h"

namespace qalam {
namespace {

struct Maker {
    Name name;
    std::unique_ptr<Entity> (*make)(const Birth&);
};

}  // namespace

// clang-format off
constexpr Maker kindsByType[] = {
    // Animals
    {"donkey", Kind<class Donkey>::Make},
    {"gecko", Kind<class Gecko>::Make},
    {"lion", Kind<class Lion>::Make},
    {"zebra", Kind<class Zebra>::Make},

    // Flyers
    {"owl", Kind<class Owl>::Make},

    // Blocks

    // Objects

    // Effects

    // Commands

    // Things with a body and no behaviour
    {"beachball", Kind<Entity>::Make},
    {"emerald", Kind<Entity>::Make},
    {"hill", Kind<Entity>::Make},
    {"incense", Kind<Entity>::Make},
    {"jasmine", Kind<Entity>::Make},
    {"lavenders", Kind<Entity>::Make},
    {"pearl", Kind<Entity>::Make},
    {"pillow", Kind<Entity>::Make},
    {"ruby", Kind<Entity>::Make},
    {"turquoise", Kind<Entity>::Make},
};

constexpr Maker kindsByClass[] = {
    {classes::block, Kind<class Block>::Make},
    {classes::food, Kind<class Food>::Make},
};
// clang-format on

std::unique_ptr<Entity> MakeEntity(const Birth& birth) {
    const BlockType& record = birth.record;
    for (const Maker& kind : kindsByType) {
        if (kind.name == record.type) return kind.make(birth);
    }
    for (const Maker& kind : kindsByClass) {
        if (record.classes.Has(kind.name)) return kind.make(birth);
    }
    throw std::logic_error(fmt::format("could not find type {} in entityfactory!", record.type.Text()));
}

}  // namespace qalam
