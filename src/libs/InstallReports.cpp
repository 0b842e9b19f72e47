/*
 * Logs the build's social application identifier, and sends one GET request that carries the MD5
 * hash of the device's advertising identifier and the store identifier.
 */
#include "libs/InstallReports.h"

#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "engine/system/Http.h"
#include "engine/system/Md5.h"
#include "libs/BuildSettings.h"

namespace qalam {

void SendSocialInstallReport(const BuildSettings& settings) {
    if (!settings.socialAppIdentifier.empty()) Log("install report for {}", settings.socialAppIdentifier);
}

void SendInstallPing(const BuildSettings& settings, const Device& device, Http& http) {
    constexpr std::chrono::seconds timeout(10);
    if (device.platform != Platform::ios || settings.installPingEndpoint.empty()) return;
    const std::string url = fmt::format("{}/f0?isu={}&md5=1&app_id={}", settings.installPingEndpoint,
                                        Md5(device.advertisingIdentifier), settings.storeIdentifier);
    // The callback captures nothing of the arguments, so it can run after `settings` and `device`
    // are gone.
    http.Get(url, timeout, [](const HttpResponse& response) { Log("install ping: {}", response.text); });
}

}  // namespace qalam
