/*
 * Shows an icon that runs a callback when tapped and, on the first run, pulses until then. `beat`
 * swells it, shrinks it and starts itself again after a rest; the step under way is held in
 * `transition`, so cancelling that ends the chain.
 */
#include "mainmenu/InformationIcon.h"

#include "libs/Images.h"
#include "libs/utils.h"

namespace qalam {
namespace {

constexpr std::string_view firstRunMarker = "FirstRun.json";
constexpr float swollenScale = 1.3F;
constexpr float halfBeatTime = 250;
constexpr float restTime = 2000;

Transition scaling(float scale, Easing easing, float delay = 0) {
    return {.time = halfBeatTime, .delay = delay, .xScale = scale, .yScale = scale, .easing = easing};
}

}  // namespace

InformationIcon::InformationIcon(Context& context, Group& parent, const Rect& area, Callback onTap)
    : object(context.images.loadCropped(parent, "information-icon", area.Size())) {
    object->SetPosition(area.Centre());
    object->onTap = [this, onTap = std::move(onTap)](const TouchEvent&) {
        stopPulse();
        onTap();
        return true;
    };

    if (loadFile(context.storage, firstRunMarker, Folder::documents)) return;
    // Written as soon as the pulse is due and not on the tap, so an icon made later stays still
    // even if this one is never tapped.
    saveFile(context.storage, firstRunMarker, "true");
    beat(0, easing::inOutSine);
}

void InformationIcon::beat(float delay, Easing swelling) {
    transition = object->TransitionTo(scaling(swollenScale, swelling, delay), [this] {
        transition = object->TransitionTo(scaling(1, easing::inOutSine), [this] { beat(restTime, easing::outSine); });
    });
}

void InformationIcon::stopPulse() {
    transition.Cancel();
    // A beat cut short can leave the icon partly swollen.
    object->scale = {1, 1};
}

}  // namespace qalam
