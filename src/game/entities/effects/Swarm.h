#pragma once

#include <list>

#include "game/entities/Entity.h"

namespace qalam {

/// The many small sprites of one effect, in a group of their own.
class Swarm {
public:
    struct Member {
        DisplayObject& Shown() const { return *sprite->GetDisplayObject(); }

        /// Counts from 1, and stays the same when others leave.
        int number;
        std::unique_ptr<Sprite> sprite;
        /// Takes it out at the next `DropLeavers`.
        bool leaving = false;
    };

    explicit Swarm(Entity& owner) : owner(owner) {}

    /// Makes the group, and returns the sprite that stands for it.
    std::unique_ptr<Sprite> Gather(Group& parent);
    Member& Add(std::string_view file, Vec2 size, const Name& animation = {});
    /// Twenty animals, each a little smaller than the one before and out of step with it. `place` lays each out.
    void AddAnimals(std::string_view file, Vec2 size, const Name& animation, const std::function<void(Member&)>& place);

    /// Advances a member's animation, and returns how far it rises or sinks with the swarm in this update.
    float Flutter(Member& member, float lifeTime, float dt);
    /// Lets all of them flutter up and down in their places.
    void Hover(float lifeTime, float dt);
    void DropLeavers() {
        members.remove_if([](const Member& member) { return member.leaving; });
    }

    std::list<Member> members;
    /// Always starts from the same seed, so that every swarm of a kind has the same shape.
    Random layout{398390};

private:
    Entity& owner;
    Handle<Group> group;
};

}  // namespace qalam
