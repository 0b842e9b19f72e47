#include "game/entities/Kind.h"
#include "game/entities/effects/Hanging.h"

namespace qalam {

/// Hangs under a perch for the bear and the panda to find, and drops late in its life or when the perch is moved.
class Beehive final : public Hanging {
public:
    using Hanging::Hanging;

    void Initialize() override { collectsContacts = false; }

    void Persist(Archive& archive) override {
        Hanging::Persist(archive);
        archive("fallen", fallen);
    }

    void Loaded() override {
        Hanging::Loaded();
        if (fallen) {
            body->SetType(BodyType::dynamic);
        } else {
            body->Stop();
        }
    }

private:
    static constexpr float timeOnTheGround = 20;

    bool Ripe() const override { return expiry.lifeTime < timeOnTheGround; }

    void LetGo() override {
        fallen = true;
        expiry.lifeTime = timeOnTheGround;
        body->SetType(BodyType::dynamic);
    }

    bool fallen = false;
};

template struct Kind<Beehive>;

}  // namespace qalam
