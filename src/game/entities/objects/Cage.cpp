#include "game/entities/Kind.h"
#include "game/entities/objects/Enclosure.h"

namespace qalam {

/// Traps an animal, which naps until its time is up or the child taps the cage, and then bolts.
class Cage final : public Enclosure {
public:
    explicit Cage(const Birth& birth) : Enclosure(birth, "Caged") {}

    void Clicked() override { Release(); }

    void Persist(Archive& archive) override {
        Enclosure::Persist(archive);
        archive("cageTime", cageTime, 0, captivity);
        archive("diffY", diffY, -data.height, data.height);
    }

private:
    static constexpr float captivity = 5;
    static constexpr float floorThickness = 10;
    static constexpr float wakingTime = 1.5F;
    static constexpr float boltingPace = 5;

    void TakeIn(Animal& animal) override {
        cageTime = animal.persistent.napTime = captivity;
        diffY = data.height / 2 - floorThickness - animal.Radius();
    }

    void Keep(Animal& /*animal*/, float dt) override {
        HoldAt(Position() + Vec2{0, diffY});
        // Animals share the front layer with it, but a captive belongs behind the bars.
        object->ToFront();
        if ((cageTime -= dt) <= 0) Release();
    }

    void LetOut(Animal& animal) override {
        cageTime = 0;
        animal.wakeUp(wakingTime);
        animal.actions->Sprint(boltingPace);
    }

    float cageTime = 0;
    /// How far below the cage's centre the animal lies.
    float diffY = 0;
};

template struct Kind<Cage>;

}  // namespace qalam
