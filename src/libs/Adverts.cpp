/*
 * Keeps at most one dismissal handler per screen and plays out an advert with flags alone: `Show`
 * raises one, and the next `Update` lowers it and calls the handlers.
 */
#include "libs/Adverts.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/system/Device.h"

namespace qalam {

Adverts::Adverts(const BuildSettings& settings, Platform platform)
    : account(platform == Platform::android ? settings.androidAdverts : settings.iosAdverts),
      appVersion(settings.appVersion) {}

void Adverts::SetUp(Name screen, std::function<void()> onDismiss) {
    // Also the way to remove a screen's handler: pass an empty one.
    std::erase_if(handlers, [&](const Handler& handler) { return handler.screen == screen; });
    if (onDismiss) handlers.push_back({screen, std::move(onDismiss)});
    if (!started && !account.identifier.empty()) Log("adverts started for {} {}", account.identifier, appVersion);
    started = true;
    Cache();
}

void Adverts::Show() {
    showing = started;
    cached = false;
}

void Adverts::Update() {
    // The flag falls before the handlers run, so a `Show` from one of them lasts until the next
    // update.
    if (!std::exchange(showing, false)) return;
    Cache();
    // A copy, since a handler may set a screen up.
    for (const Handler& handler : std::vector(handlers)) handler.onDismiss();
}

}  // namespace qalam
