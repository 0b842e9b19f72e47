/*
 * Counts lifeTime down in a behaviour and triggers each stage as a threshold is passed. The count
 * goes below zero on purpose, which leaves time for the breaking animation.
 */
#include "game/entities/Kind.h"
#include "game/entities/Sticky.h"

namespace qalam {

/// A slippery block that cracks as it melts, and in the end breaks apart.
class IceCube final : public Sticky {
public:
    using Sticky::Sticky;

    void Persist(Archive& archive) override {
        Sticky::Persist(archive);
        archive("lifeTime", lifeTime, goneAt, data.lifeTime.value());
    }

private:
    // In seconds left.
    static constexpr float cracksAt = 6;
    static constexpr float breaksAt = 1;
    static constexpr float goneAt = -1;

    static constexpr Name breaking = "break";

    void CreateInteractions() override { interaction.AddBehaviour(&IceCube::melt, 1); }

    void melt(Step step) {
        // Taken before the subtraction, so that the first crack comes only on the update that
        // crosses the limit: from 6.01 to 5.99, say, but not from 5.99 to 5.97.
        const bool wasWhole = lifeTime > cracksAt;
        lifeTime -= step.dt;
        if (wasWhole && lifeTime <= cracksAt) crack("crack");
        if (lifeTime <= breaksAt && sprite->AnimationName() != breaking) crack(breaking);
        // Normally the end of the animation removes the cube. The time limit does so at the
        // latest, two seconds after the breaking was due.
        if (sprite->HasEnded(breaking) || lifeTime <= goneAt) destroy = true;
    }

    void crack(const Name& animation) {
        sprite->PlayAnimationOnce(animation);
        PlaySound("crack");
    }

    float lifeTime = data.lifeTime.value();
};

template struct Kind<IceCube>;

}  // namespace qalam
