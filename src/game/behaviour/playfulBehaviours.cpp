/*
 * Lets an animal kick balls, dance and watch television. For dancing and standing before the
 * television, the name of the running animation serves as the state: it is compared with the
 * facts, and a blend starts only where the two disagree, so a blend is not restarted at each
 * update.
 */
#include "game/behaviour/basicBehaviours.h"
#include "game/entities/Animal.h"

namespace qalam::behaviours {
namespace {

constexpr float blendTime = 0.3F;

}  // namespace

void PlayWithball(Animal& animal) {
    if (animal.AI.kickball) animal.actions->Throw(*animal.AI.kickball, animal.Forward({1, -5}));
}

Flow ListenToMusic(Animal& animal) {
    const bool dancing = animal.sprite->AnimationName() == "dance";
    if (animal.AI.ListenMusic && !dancing) animal.sprite->BlendToAnimation("dance", blendTime);
    // Silence does not end a dance while `awakened` still counts, so a dance can go on for a while
    // without music.
    if (!animal.AI.ListenMusic && dancing && !animal.persistent.awakened)
        animal.sprite->BlendToAnimation("walk", blendTime);
    return animal.AI.ListenMusic || dancing ? Flow::hold : Flow::next;
}

void DanceForAWhile(Animal& animal) {
    constexpr float danceTime = 4;
    RouseForTrick(animal);
    animal.wakeUp(danceTime);
    animal.sprite->BlendToAnimation("dance", blendTime);
}

void RouseForTrick(Animal& animal) {
    animal.wakeUp();
    // `lastMood` is set along with `mood`, so that the two do not show a change from sleeping.
    if (animal.isSleeping) animal.mood = animal.lastMood = animal.normalMood;
}

Flow watchTV(Animal& animal) {
    const bool watching = static_cast<bool>(animal.AI.WatchingTV);
    const bool standing = animal.sprite->AnimationName() == "idle";
    if (watching != standing) animal.sprite->BlendToAnimation(watching ? Name("idle") : Name("walk"), blendTime);
    return watching ? Flow::hold : Flow::next;
}

Flow SitToWatchTV(Animal& animal) {
    if (!animal.AI.WatchingTV) {
        animal.EndMood(moods::sit);
        return Flow::next;
    }
    animal.mood = moods::sit;
    return Flow::hold;
}

}  // namespace qalam::behaviours
