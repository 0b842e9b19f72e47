#pragma once

#include "engine/core/Random.h"
#include "game/Archive.h"

namespace qalam {

/// Plays and pauses in turns of random length, beginning with three seconds of play.
class Programme {
public:
    /// A turn lasts from `shortest` to `longest` whole seconds.
    Programme(Random& random, int shortest, int longest) : random(random), shortest(shortest), longest(longest) {}

    bool IsPaused() const { return pauseLeft > 0; }

    void StartPlaying() {
        playLeft = random.Whole(shortest, longest);
        pauseLeft = 0;
    }

    void StartPause() {
        pauseLeft = random.Whole(shortest, longest);
        playLeft = 0;
    }

    void Advance(float dt) {
        if (IsPaused()) {
            if ((pauseLeft -= dt) <= 0) StartPlaying();
        } else if ((playLeft -= dt) <= 0) {
            StartPause();
        }
    }

    void Persist(Archive& archive, std::string_view pauseKey, std::string_view playKey) {
        archive(pauseKey, pauseLeft, 0, static_cast<float>(longest));
        archive(playKey, playLeft, 0, static_cast<float>(longest));
    }

private:
    Random& random;
    int shortest;
    int longest;
    float pauseLeft = 0;
    float playLeft = 3;
};

}  // namespace qalam
