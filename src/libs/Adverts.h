#pragma once

#include <functional>
#include <vector>

#include "engine/core/Name.h"
#include "libs/BuildSettings.h"

namespace qalam {

enum class Platform;

/// The interstitial adverts. No network is built in, so an advert shows nothing and is dismissed at the next update.
class Adverts {
public:
    Adverts(const BuildSettings& settings, Platform platform);

    /// Starts the service and caches an advert. The handler replaces only an earlier one of the same screen, and
    /// outlives the screen: wrap it in its owner's `Guard`.
    void SetUp(Name screen, std::function<void()> onDismiss = {});

    void Cache() { cached = started; }
    void ClearCache() { cached = false; }

    /// Needs no cached advert; does nothing before the first `SetUp`.
    void Show();

    /// After a `Show`: caches the next advert and tells every screen of the dismissal.
    void Update();

    bool IsCached() const { return cached; }
    bool IsShowing() const { return showing; }

private:
    struct Handler {
        Name screen;
        std::function<void()> onDismiss;
    };

    AdvertAccount account;
    std::string appVersion;
    std::vector<Handler> handlers;
    bool started = false;
    bool cached = false;
    bool showing = false;
};

}  // namespace qalam
