/*
 * Fills the settings from names the build defines, so a changed value needs a new compilation.
 */
#include "libs/BuildSettings.h"

namespace qalam {

BuildSettings BuildSettings::Configured() {
    // Designated initialisers must keep the order of the fields in the header.
    return {.iosAdverts = {QALAM_IOS_ADVERT_ID, QALAM_IOS_ADVERT_SIGNATURE},
            .androidAdverts = {QALAM_ANDROID_ADVERT_ID, QALAM_ANDROID_ADVERT_SIGNATURE},
            .appVersion = QALAM_VERSION,
            .socialAppIdentifier = QALAM_SOCIAL_APP_ID,
            .installPingEndpoint = QALAM_INSTALL_PING_ENDPOINT,
            .storeIdentifier = QALAM_STORE_ID};
}

}  // namespace qalam
