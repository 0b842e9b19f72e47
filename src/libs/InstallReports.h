#pragma once

namespace qalam {

class Http;
struct BuildSettings;
struct Device;

/// No social network is built in, so the report gets no further than the log.
void SendSocialInstallReport(const BuildSettings& settings);

/// Tells the advert network of this install: on iOS only, and only when the build names an endpoint.
/// The answer is logged; a failure is not retried.
void SendInstallPing(const BuildSettings& settings, const Device& device, Http& http);

}  // namespace qalam
