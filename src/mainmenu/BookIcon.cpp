/*
 * Shows a book that opens only while the player has a world. Storage is asked once, at
 * construction; after that the tap handler relies on `inUse`, which `Dim` clears.
 */
#include "mainmenu/BookIcon.h"

#include "libs/Images.h"
#include "userdata/PlayerFiles.h"

namespace qalam {
namespace {

constexpr float dimAlpha = 0.2F;
constexpr float dimmingTime = 500;

}  // namespace

BookIcon::BookIcon(Context& context, Group& parent, int player, const Rect& area, Callback onOpen)
    : object(context.images.loadCropped(parent, "book-icon", area.Size())), inUse(HasWorld(context.storage, player)) {
    object->SetPosition(area.Centre());
    object->alpha = inUse ? 1 : dimAlpha;
    object->onTap = [this, onOpen = std::move(onOpen)](const TouchEvent&) {
        if (inUse) onOpen();
        return true;
    };
}

void BookIcon::Dim() {
    // Cleared before the fade begins, so a tap during it no longer opens anything.
    inUse = false;
    object->TransitionTo({.time = dimmingTime, .alpha = dimAlpha, .easing = easing::outQuad});
}

}  // namespace qalam
