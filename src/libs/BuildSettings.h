#pragma once

#include <string>

namespace qalam {

/// How the advert service knows the app.
struct AdvertAccount {
    std::string identifier;
    std::string signature;
};

/// What the build was configured with (see cmake/Settings.cmake). While all are empty, nothing leaves the device.
struct BuildSettings {
    static BuildSettings Configured();

    AdvertAccount iosAdverts;
    AdvertAccount androidAdverts;
    std::string appVersion;
    std::string socialAppIdentifier;
    std::string installPingEndpoint;
    std::string storeIdentifier;
};

}  // namespace qalam
