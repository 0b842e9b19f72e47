/*
 * Lets a cloud fade as `lifeTime` runs down, and flags it for destruction once that falls below
 * zero.
 */
#include "game/entities/Kind.h"

namespace qalam {

/// What a skunk leaves behind: it throbs, turns and fades, and animals run from it.
class StinkyCloud final : public Entity {
public:
    explicit StinkyCloud(const Birth& birth) : Entity(birth) { collectsContacts = false; }

    void Update(Step step) override {
        // The axes follow sines of different rates, so width and height vary separately between
        // 7/8 and 9/8.
        object->scale = Vec2{1, 1} + Vec2{std::sin(10 * step.hour), std::sin(14 * step.hour)} * throb;
        object->SetRotation(object->Rotation() + turningSpeed * step.dt);
        lifeTime -= step.dt;
        // With 1.5 s left this gives 0.5; the last step may take `lifeTime` below zero.
        object->alpha = std::max(0.0F, lifeTime / duration);
        if (lifeTime < 0) destroy = true;
    }

    void Persist(Archive& archive) override {
        Entity::Persist(archive);
        archive("lifeTime", lifeTime, 0, duration);
    }

private:
    static constexpr float duration = 3;
    static constexpr float throb = 1.0F / 8;
    static constexpr float turningSpeed = 50;

    float lifeTime = duration;
};

template struct Kind<StinkyCloud>;

}  // namespace qalam
