/*
 * Holds many small sprites in one group, which its owner shows as a single sprite. Gather has to
 * come before Add, which loads each member into that group.
 */
#include "game/entities/effects/Swarm.h"

#include "game/Game.h"
#include "libs/sprite/GroupSprite.h"
#include "libs/sprite/Sprites.h"

namespace qalam {

std::unique_ptr<Sprite> Swarm::Gather(Group& parent) {
    group = parent.Add<Group>();
    return std::make_unique<GroupSprite>(*group);
}

Swarm::Member& Swarm::Add(std::string_view file, Vec2 size, const Name& animation) {
    const int number = static_cast<int>(members.size()) + 1;
    return members.emplace_back(Member{number, owner.game.context.sprites.LoadSprite(*group, file, size, animation)});
}

void Swarm::AddAnimals(std::string_view file, Vec2 size, const Name& animation,
                       const std::function<void(Member&)>& place) {
    constexpr int count = 20;
    for (int i = 0; i < count; ++i) {
        Member& member = Add(file, size, animation);
        // From 0.975 for the first member down to 0.5 for the twentieth.
        const float scale = 1 - static_cast<float>(member.number) / (2 * count);
        member.Shown().scale = {scale, scale};
        member.sprite->SetAnimationTime(layout.Whole(1, 10));
        // Called last, so that the callback can read the scale, as the flock does for its alpha.
        place(member);
    }
}

float Swarm::Flutter(Member& member, float lifeTime, float dt) {
    member.sprite->Update(dt);
    // A shared slow wave plus a jitter of each member's own, between -2 and 2 units an update,
    // whatever `dt` is.
    return std::sin(lifeTime) + owner.random.Whole(-2, 2) / 2;
}

void Swarm::Hover(float lifeTime, float dt) {
    for (Member& member : members) member.Shown().Translate({0, Flutter(member, lifeTime, dt)});
}

}  // namespace qalam
