#pragma once

#include "game/behaviour/Leap.h"
#include "game/entities/Animal.h"

namespace qalam {

class Haystack;
class Hippo;

/// What takes a frog off the ground, one thing at a time: hiding in a haystack, playing a drum and riding a hippo.
class FrogPastimes final : public Behaviour {
public:
    explicit FrogPastimes(Animal& frog) : frog(frog) {}

    void AddReactions();
    bool IsBusy() const { return haystack.IsSet() || drum.IsSet() || hippo.IsSet(); }
    /// Keeps the frog on its seat, even in an update in which it does something else there.
    void StaySeated();

    Flow Run(Step step) override;
    void Persist(Archive& archive) override;
    void Loaded() override;
    void Destroy() override { leave(); }

private:
    struct Seen {
        Ref<> drum;
        Ref<Hippo> hippo;
    };

    void noticeDrum(const Sighting& sighting);
    void noticeHippo(const Sighting& sighting);
    void rest(float dt);
    void takeUpOffer();
    Flow hide(float dt);
    Flow playDrum(float dt);
    Flow ride(float dt);
    Vec2 seat() const;
    bool mustLeave() const;
    void leave();

    Animal& frog;
    Seen seen;
    Leap leap;

    Ref<Haystack> haystack;
    float hideTime = 0;
    /// While this runs, it has had enough of hiding.
    Countdown AvailabilityTime;

    Ref<> drum;
    float drumTime = 0;
    Countdown nextBeat;

    Ref<Hippo> hippo;
    float mountTime = 0;
    bool availableToMount = true;
    Countdown canMountIn;
};

}  // namespace qalam
