#include "game/entities/Kind.h"
#include "game/entities/effects/Hanging.h"

namespace qalam {

/// Swings on its thread under a perch, until it is squashed or the perch is disturbed.
class Spider final : public Hanging {
public:
    using Hanging::Hanging;

    void Update(Step step) override {
        if (sprite->State().nextAnimation.Empty()) sprite->BlendToAnimation("swing", blendTime);
        Hanging::Update(step);
    }

    void Clicked() override {
        SpawnSplat(object->ContentPosition() + threadToBody, Vec2{2, 2} * data.width);
        destroy = instantDestroy = true;
    }

private:
    static constexpr float blendTime = 0.5F;
    static constexpr Vec2 threadToBody{0, 30};

    void PerchGone() override { destroy = true; }
    void LetGo() override { destroy = true; }
};

template struct Kind<Spider>;

}  // namespace qalam
