/*
 * Folds the time of day and then chosen fields of each entity into one 64-bit figure, byte by
 * byte. The order of the entities and of the `Add` calls is part of the result, so changing either
 * changes the fingerprint.
 */
#include "WorldHash.h"

#include <string_view>

#include "game/Game.h"
#include "game/TimeOfDay.h"
#include "game/entities/Entity.h"

namespace qalam {
namespace {

/// FNV-1a over the bytes of what it is given.
class Fingerprint {
public:
    template <class Value>
    void Add(const Value& value) {
        // Hashes the object's own bytes, so it suits only types without padding or pointers, which
        // could differ between equal worlds. Points and names go to the overloads below.
        Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
    }
    void Add(std::string_view bytes) {
        constexpr std::uint64_t prime = 0x100000001b3;
        for (const char byte : bytes) value = (value ^ static_cast<unsigned char>(byte)) * prime;
    }
    void Add(Vec2 point) {
        Add(point.x);
        Add(point.y);
    }
    void Add(const Name& name) { Add(name.Text()); }

    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t WorldHash(const Game& game) {
    Fingerprint print;
    print.Add(game.GetTimeOfDay().currentTime);
    for (const auto& entity : game.GetEntities()) {
        print.Add(entity->id);
        print.Add(entity->type);
        print.Add(entity->destroy);
        print.Add(entity->mood);
        print.Add(entity->lookDirection);
        print.Add(entity->speed);
        print.Add(entity->averageDelta);
        if (entity->object) {
            print.Add(entity->object->Position());
            print.Add(entity->object->Rotation());
        }
        if (entity->body) print.Add(entity->body->Velocity());
    }
    return print.Value();
}

}  // namespace qalam
