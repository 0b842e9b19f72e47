#pragma once

#include "game/behaviour/Strike.h"
#include "game/entities/Animal.h"

namespace qalam {

/// Sends the block that a fact names flying with a butt of the head.
class ButtBlock : public Behaviour {
public:
    Flow Run(Step step) override {
        constexpr float blowLandsAt = 0.3F;
        if (animal.AI.*fact && !butt.IsShowing()) butt.StartAtFraction((animal.AI.*fact).Get(), blowLandsAt);
        return butt.Run(step);
    }
    void Persist(Archive& archive) override { butt.Persist(archive); }

protected:
    ButtBlock(Animal& owner, Ref<> Facts::*fact, std::string_view blockKey, std::string_view timerKey, Vec2 impulse)
        : animal(owner),
          fact(fact),
          butt(owner, {"headbutt", classes::any, blockKey, timerKey}, [&owner, impulse](Entity* block) {
              if (block) owner.actions->Throw(*block, owner.Forward(impulse));
          }) {}
    ~ButtBlock() = default;

private:
    Animal& animal;
    Ref<> Facts::*fact;
    Strike butt;
};

/// Butts a block that stands in its way forwards.
struct PushJumpable final : ButtBlock {
    explicit PushJumpable(Animal& owner)
        : ButtBlock(owner, &Facts::pushableBlock, "pushBlock", "pushAnim", {200, -100}) {}
};

/// Tosses a block backwards over its head.
struct KickBlock final : ButtBlock {
    explicit KickBlock(Animal& owner) : ButtBlock(owner, &Facts::kickable, "kickblock", "kickAnim", {-200, -200}) {}
};

}  // namespace qalam
