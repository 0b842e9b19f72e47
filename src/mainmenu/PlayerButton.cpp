/*
 * Tells a tap from a hold with the touch focus, a timer and the held flag. The touch that begins
 * here takes the focus, and later events count as long as the button keeps it. If the timer runs
 * out first, the hold is reported; otherwise lifting the finger near its start reports a tap.
 */
#include "mainmenu/PlayerButton.h"

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr float holdTime = 2000;
constexpr float fingerSlack = 30;

bool hasStrayed(const TouchEvent& event) {
    const Vec2 travel = event.position - event.start;
    // The larger axis decides: 25 across and 25 down is within the slack, 31 across is not.
    return std::max(std::abs(travel.x), std::abs(travel.y)) > fingerSlack;
}

}  // namespace

PlayerButton::PlayerButton(Context& context, Group& parent, int player, const Rect& area, Actions actions)
    : stage(context.stage),
      actions(std::move(actions)),
      object(context.images.loadCropped(parent, fmt::format("menu-start-{}", player), area.Size())) {
    object->SetPosition(area.Centre());
    object->onTouch = [this](const TouchEvent& event) { return touch(event); };
}

bool PlayerButton::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && actions.isEnabled()) press();
    // A touch that began elsewhere, such as the one that closes a confirmation, is not this button's.
    if (!isPressed()) return false;
    // Straying ends the chance of a hold but keeps the focus, so the touch is still followed to
    // its end.
    if (event.IsOver() || hasStrayed(event)) holdTimer.Cancel();
    if (event.IsOver()) release(event);
    return true;
}

bool PlayerButton::isPressed() const {
    return stage.touches.Focus() == object.Get();
}

void PlayerButton::press() {
    stage.touches.SetFocus(*object);
    held = false;
    holdTimer = stage.scheduler.After(*object, holdTime, [this] {
        if (!isPressed()) return;
        Log("HELD!");
        // Stops the release that follows from counting as a tap too.
        held = true;
        actions.onHold();
    });
}

void PlayerButton::release(const TouchEvent& event) {
    stage.touches.ReleaseFocus(*object);
    if (event.phase == TouchPhase::ended && !held && event.StayedWithin(fingerSlack)) actions.onTap();
}

}  // namespace qalam
