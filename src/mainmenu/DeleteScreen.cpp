/*
 * Asks whether to delete a player, in a bubble that fades in above the player's button. The
 * constructor lays out the answer areas and starts the fade; only at its end does the bubble begin
 * to listen and take the touch focus. A touch then goes to `answer`, which may delete the files
 * and start the fade out, and the end of that gives the focus back.
 */
#include "mainmenu/DeleteScreen.h"

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "libs/Images.h"
#include "mainmenu/LanguageButton.h"
#include "userdata/PlayerFiles.h"

namespace qalam {
namespace {

constexpr float widthPerButtonWidth = 1.5F;
constexpr float fadeTime = 250;

// In fractions of the picture, where pop-up1.svg and pop-up2.svg draw their answers.
constexpr Rect leftAnswer{0.15F, 0.4F, 0.23F, 0.34F};
constexpr Rect rightAnswer{0.62F, 0.4F, 0.23F, 0.34F};

Rect partOf(const Rect& whole, const Rect& part) {
    return {whole.x + part.x * whole.w, whole.y + part.y * whole.h, part.w * whole.w, part.h * whole.h};
}

Transition fading(float alpha) {
    return {.time = fadeTime, .alpha = alpha, .easing = easing::outQuad};
}

}  // namespace

DeleteScreen::DeleteScreen(Context& context, Group& parent, int player, BookIcon& book, const Rect& playerButton,
                           Name language)
    : context(context), index(player), infoButton(book) {
    // A button of 100 by 60 centred on (200, 300) gets a bubble of 150 by 60 centred on (200,
    // 240). The touch box then runs from y 210 to 330, which takes in the button's full height.
    const Rect bubble = Rect::Around(playerButton.Centre() - Vec2{0, playerButton.h},
                                     {playerButton.w * widthPerButtonWidth, playerButton.h});
    const bool arabic = language == languages::arabic;
    touchBox = {bubble.x, bubble.y, bubble.w, 2 * bubble.h};
    // The Arabic picture has its yes on the right and the other on the left, so these areas must
    // change together with the choice of picture below.
    yes = partOf(bubble, arabic ? rightAnswer : leftAnswer);
    no = partOf(bubble, arabic ? leftAnswer : rightAnswer);

    object = *context.images.load(parent, arabic ? "pop-up1" : "pop-up2", bubble.Size());
    object->SetPosition(bubble.Centre());
    object->alpha = 0;
    show();
}

void DeleteScreen::show() {
    transition = object->TransitionTo(fading(1), [this] {
        Log("Delete's POPUP: show callback triggered");
        object->onTouch = [this](const TouchEvent& event) {
            // Once the question is answered, a second touch on the fading bubble must not delete anything.
            if (event.phase == TouchPhase::began && !transition) answer(event.position);
            return true;
        };
        context.stage.touches.SetFocus(*object);
    });
}

void DeleteScreen::hide() {
    transition = object->TransitionTo(fading(0), [this] {
        Log("Delete's POPUP: hide callback triggered");
        object->onTouch = {};
        context.stage.touches.ReleaseFocus(*object);
    });
}

void DeleteScreen::answer(Vec2 point) {
    // A touch outside the box counts as a no. One inside it that hits neither answer does nothing,
    // and the question stays open.
    if (!touchBox.Contains(point)) {
        Log("pressed out!");
        hide();
    } else if (yes.Contains(point)) {
        deletePlayer();
        hide();
    } else if (no.Contains(point)) {
        hide();
    }
}

void DeleteScreen::deletePlayer() {
    // The icon dims only if the deletion reports success.
    if (DeletePlayerFiles(context.storage, index)) infoButton.Dim();
}

}  // namespace qalam
