#pragma once

#include "engine/display/Image.h"
#include "engine/display/Owned.h"
#include "game/Ref.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// Shoots out at the bug that the animal has seen, and reels it in.
class Tongue final : public Behaviour {
public:
    /// `mouthdelta` leads from the animal's centre to its mouth while it looks right.
    Tongue(Animal& animal, Vec2 mouthdelta) : animal(animal), mouthdelta(mouthdelta) {}

    /// Flicks at thin air in the next update, for fun.
    void Flick();
    bool IsOut() const { return static_cast<bool>(tongueImage); }

    Flow Run(Step step) override;
    void Loaded() override;
    void Destroy() override;

private:
    void shoot();
    void stretch();
    void swallow();
    void withdraw(float blendTime);
    Vec2 mouth() const;

    Animal& animal;
    Vec2 mouthdelta;
    std::optional<Vec2> pretendBug;
    Ref<> bug;
    Vec2 target;
    float length = 0;
    bool tongueGoingOut = false;
    Owned<Image> tongueImage;
};

}  // namespace qalam
