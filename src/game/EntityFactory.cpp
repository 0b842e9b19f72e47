/*
 * Turns a birth into an entity by choosing the C++ class that builds it. MakeEntity looks for the
 * record's type in the first table and, only if it is not there, for one of the record's classes
 * in the second. The matching row's function gets the same birth, and its result goes straight to
 * the caller, who owns the new entity. Both tables are constant and searched from the top, so the
 * order of the rows settles any tie. A record that matches neither table ends in an exception, not
 * in a null pointer.
 */
#include "game/EntityFactory.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/entities/Entity.h"

namespace qalam {
namespace {

// One row of either table. In the first the name is compared with a record's type, in the second
// with its classes.
struct Maker {
    Name name;
    // A plain function pointer lets the tables be constexpr. Rows may share one: "ramp" and
    // "stairs" both build a Ramp, and five names build a Time. The birth passed in still carries
    // the record, and with it the type by which they differ.
    std::unique_ptr<Entity> (*make)(const Birth&);
};

}  // namespace

// clang-format off
constexpr Maker kindsByType[] = {
    // Animals
    {"cheetah", Kind<class Cheetah>::Make},
    {"frog", Kind<class Frog>::Make},
    {"alligator", Kind<class Alligator>::Make},
    {"ant", Kind<class Ant>::Make},
    {"bear", Kind<class Bear>::Make},
    {"caterpillar", Kind<class Caterpillar>::Make},
    {"chimp", Kind<class Chimp>::Make},
    {"desertrat", Kind<class DesertRat>::Make},
    {"fox", Kind<class Fox>::Make},
    {"hedgehog", Kind<class Hedgehog>::Make},
    {"hippo", Kind<class Hippo>::Make},
    {"kangaroo", Kind<class Kangaroo>::Make},
    {"armadillo", Kind<class Armadillo>::Make},
    {"donkey", Kind<class Donkey>::Make},
    {"gecko", Kind<class Gecko>::Make},
    {"lion", Kind<class Lion>::Make},
    {"scorpion", Kind<class Scorpion>::Make},
    {"skunk", Kind<class Skunk>::Make},
    {"snail", Kind<class Snail>::Make},
    {"snake", Kind<class Snake>::Make},
    {"turtle", Kind<class Turtle>::Make},
    {"zebra", Kind<class Zebra>::Make},
    {"gazelle", Kind<class Gazelle>::Make},
    {"giraffe", Kind<class Giraffe>::Make},
    {"gorilla", Kind<class Gorilla>::Make},
    {"horse", Kind<class Horse>::Make},
    {"ox", Kind<class Ox>::Make},
    {"panda", Kind<class Panda>::Make},
    {"peacock", Kind<class Peacock>::Make},
    {"raccoon", Kind<class Raccoon>::Make},
    {"reindeer", Kind<class Reindeer>::Make},
    {"stork", Kind<class Stork>::Make},
    {"tiger", Kind<class Tiger>::Make},
    {"wolf", Kind<class Wolf>::Make},

    // Flyers
    {"butterfly", Kind<class Butterfly>::Make},
    {"falcon", Kind<class Falcon>::Make},
    {"firefly", Kind<class Firefly>::Make},
    {"fly", Kind<class Fly>::Make},
    {"hoopoe", Kind<class Hoopoe>::Make},
    {"hummingbird", Kind<class Hummingbird>::Make},
    {"ladybug", Kind<class Ladybug>::Make},
    {"mosquito", Kind<class Mosquito>::Make},
    {"owl", Kind<class Owl>::Make},
    {"wasp", Kind<class Wasp>::Make},

    // Blocks
    {"branch", Kind<class Branch>::Make},
    {"cannon", Kind<class Cannon>::Make},
    {"fence", Kind<class Fence>::Make},
    {"icecube", Kind<class IceCube>::Make},
    {"ladder", Kind<class Ladder>::Make},
    {"lantern", Kind<class Lantern>::Make},
    {"ramp", Kind<class Ramp>::Make},
    {"rubber", Kind<class Rubber>::Make},
    {"stairs", Kind<class Ramp>::Make},
    {"steel", Kind<class Steel>::Make},
    {"stump", Kind<class Stump>::Make},
    {"trampoline", Kind<class Trampoline>::Make},
    {"wood", Kind<class Wood>::Make},

    // Objects
    {"appletree", Kind<class AppleTree>::Make},
    {"bell", Kind<class Bell>::Make},
    {"cage", Kind<class Cage>::Make},
    {"drum", Kind<class Drum>::Make},
    {"gift", Kind<class Gift>::Make},
    {"hamsterwheel", Kind<class Hamsterwheel>::Make},
    {"haystack", Kind<class Haystack>::Make},
    {"lemontree", Kind<class LemonTree>::Make},
    {"lift", Kind<class Lift>::Make},
    {"radio", Kind<class Radio>::Make},
    {"shade", Kind<class Shade>::Make},
    {"stinkycloud", Kind<class StinkyCloud>::Make},
    {"streetlamp", Kind<class Streetlamp>::Make},
    {"tv", Kind<class TV>::Make},
    {"whistle", Kind<class Whistle>::Make},

    // Effects
    {"bat", Kind<class Bat>::Make},
    {"beehive", Kind<class Beehive>::Make},
    {"boat", Kind<class Boat>::Make},
    {"dragon", Kind<class Dragon>::Make},
    {"fireworks", Kind<class Fireworks>::Make},
    {"flock", Kind<class Flock>::Make},
    {"glue", Kind<class Glue>::Make},
    {"grasshopper", Kind<class Grasshopper>::Make},
    {"meteor", Kind<class Meteor>::Make},
    {"paperplane", Kind<class PaperPlane>::Make},
    {"rocket", Kind<class Rocket>::Make},
    {"soapbubbles", Kind<class Soapbubbles>::Make},
    {"spider", Kind<class Spider>::Make},
    {"stars", Kind<class Stars>::Make},
    {"whale", Kind<class Whale>::Make},

    // Commands
    {"crescentmoon", Kind<class Moonphase>::Make},
    {"darkness", Kind<class Time>::Make},
    {"earthquake", Kind<class EarthQuake>::Make},
    {"eclipse", Kind<class Eclipse>::Make},
    {"fullmoon", Kind<class Moonphase>::Make},
    {"morning", Kind<class Time>::Make},
    {"nap", Kind<class Nap>::Make},
    {"night", Kind<class Time>::Make},
    {"noon", Kind<class Time>::Make},
    {"sunset", Kind<class Time>::Make},
    {"weight", Kind<class Weight>::Make},
    {"wind", Kind<class Wind>::Make},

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

// The fallback for types without a row of their own. The order counts: a record in both the block
// and the food class becomes a Block. Writing "class" inside Kind<> also declares a name not seen
// before, in the nearest namespace, so the tables must stand outside the unnamed one; inside it,
// such a name would be a different class.
constexpr Maker kindsByClass[] = {
    {classes::block, Kind<class Block>::Make},
    {classes::food, Kind<class Food>::Make},
    {classes::tree, Kind<class Tree>::Make},
    {classes::weather, Kind<class Weather>::Make},
};
// clang-format on

std::unique_ptr<Entity> MakeEntity(const Birth& birth) {
    const BlockType& record = birth.record;
    // The type comes first, so that a special kind wins over its class: "wood" builds a Wood even
    // if its record also has the block class. Rows that build a bare Entity matter too, since
    // without one the record would go on to the class table.
    for (const Maker& kind : kindsByType) {
        if (kind.name == record.type) return kind.make(birth);
    }
    for (const Maker& kind : kindsByClass) {
        if (record.classes.Has(kind.name)) return kind.make(birth);
    }
    // Reached when a record has neither a listed type nor one of the four classes, so a new type
    // needs at least one of them.
    throw std::logic_error(fmt::format("could not find type {} in entityfactory!", record.type.Text()));
}

}  // namespace qalam
