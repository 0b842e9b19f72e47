/*
 * Queues an animal's thoughts and shows them one by one in a bubble that follows it, with a
 * separate floating icon during sleep. Update drives everything: it opens the next bubble once the
 * last is gone, counts down its time and starts its fading. Thoughts that arrive during sleep wait
 * in the queue until the animal wakes.
 */
#include "game/entities/Thoughts.h"

#include "game/Game.h"
#include "game/Indicator.h"
#include "game/entities/Animal.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr float shownFor = 5;
constexpr float bubbleLift = 55;
constexpr Vec2 bubbleSize{100, 100};
constexpr Vec2 contentOffset{0, -15};
constexpr float sleepIconSize = 25;

Transition fadeTo(float alpha) {
    return {.time = 200, .delay = 500, .alpha = alpha};
}

}  // namespace

void Thoughts::PushMessage(Thought thought) {
    // A bubble that is fading out still counts as showing, so the same thought is dropped until it
    // has gone.
    if (animal.Is(classes::noThoughts) || Showing() == thought || std::ranges::count(messages, thought) > 0) return;
    messages.push_back(thought);
}

void Thoughts::Update(float dt) {
    const bool asleep = animal.mood == moods::sleeping;
    if (!messages.empty() && !messageBox && !asleep) ShowMessage();
    if (asleep) {
        floatSleepIcon();
    } else {
        zIcon.Remove();
    }
    if (!messageBox) return;
    messageBox->SetPosition(animal.Position());
    messageTime -= dt;
    // The flag lets the fade start only once; otherwise it would be cancelled and begun again on
    // each update.
    if ((messageTime < 0 || animal.isSleeping) && !hidingMessage) HideMessage();
}

void Thoughts::ShowMessage() {
    message = messages.front();
    messages.erase(messages.begin());
    messageTime = shownFor;
    hidingMessage = false;
    messageBox = animal.group->Add<Group>();
    // Relative to the animal's position, with y growing downwards: a height of 60 and no sprite
    // offset give 0 - 30 - 55 = -85.
    const Vec2 centre{0, animal.data.spriteOffset.y - animal.data.height / 2 - bubbleLift};
    animal.game.context.images.load(*messageBox, "thoughtbubble", bubbleSize)->SetPosition(centre);
    drawThought(centre + contentOffset);
    messageBox->alpha = 0;
    messageBox->TransitionTo(fadeTo(1));
}

void Thoughts::drawThought(Vec2 centre) {
    const Images& images = animal.game.context.images;
    switch (message) {
        case Thought::hungry:
            // Food is requested when the bubble opens, not when the thought is pushed.
            animal.RequestFood();
            drawFood(centre, 50);
            break;
        case Thought::hungerAlert:
            if (animal.indicator->IsShown()) animal.indicator->ShowAlert();
            images.load(*messageBox, "icon-alert", {12, 30})->SetPosition(centre + Vec2{20, 0});
            // The food spans -35 to 5 around the centre and the alert icon 14 to 26, so they stay
            // apart.
            drawFood(centre - Vec2{15, 0}, 40);
            break;
        case Thought::sleepy: images.load(*messageBox, "icon-sleep", {50, 50})->SetPosition(centre); break;
    }
}

void Thoughts::drawFood(Vec2 position, float size) {
    const BlockType* food = animal.DecideFood();
    if (food)
        animal.game.context.images.loadIcon(*messageBox, food->image, food->Size(), {size, size}).SetPosition(position);
}

void Thoughts::HideMessage() {
    hidingMessage = true;
    // Sleep can cut a bubble short while it is still fading in, and the two fades would then
    // compete for its alpha.
    messageBox->CancelTransitions();
    messageBox->TransitionAndRemove(fadeTo(0));
}

// It rises, grows and fades for a hundred updates, and then starts again.
void Thoughts::floatSleepIcon() {
    constexpr float fadePerUpdate = 0.01F;
    constexpr float growthPerUpdate = 1.01F;
    if (zIcon) {
        zIcon->Translate({0, -1});
        zIcon->alpha -= fadePerUpdate;
        // Compounded over a hundred updates, this makes the icon about 2.7 times as large.
        zIcon->scale = zIcon->scale * growthPerUpdate;
        if (zIcon->alpha > 0) return;
    } else {
        zIcon = *animal.game.context.images.load(*animal.group, "icon-sleep", {sleepIconSize, sleepIconSize});
    }
    // The position is taken from the animal only here, so within one cycle the icon does not
    // follow it.
    zIcon->SetPosition(animal.Position() - Vec2{0, sleepIconSize});
    zIcon->alpha = 1;
    zIcon->scale = {1, 1};
}

}  // namespace qalam
