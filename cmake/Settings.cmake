# What identifies a release to outside services. All are empty by default, and then nothing leaves the device.
set(QALAM_SETTINGS QALAM_VERSION="${PROJECT_VERSION}")

macro(qalam_setting name description)
    set(${name} "" CACHE STRING "${description}")
    list(APPEND QALAM_SETTINGS ${name}="${${name}}")
endmacro()

qalam_setting(QALAM_IOS_ADVERT_ID "The advert service's app identifier on iOS (24 hexadecimal digits)")
qalam_setting(QALAM_IOS_ADVERT_SIGNATURE "The advert service's app signature on iOS (40 hexadecimal digits)")
qalam_setting(QALAM_ANDROID_ADVERT_ID "The advert service's app identifier on Android (24 hexadecimal digits)")
qalam_setting(QALAM_ANDROID_ADVERT_SIGNATURE "The advert service's app signature on Android (40 hexadecimal digits)")
qalam_setting(QALAM_SOCIAL_APP_ID "The app's identifier at the social network (15 digits)")
qalam_setting(QALAM_INSTALL_PING_ENDPOINT "Where the install ping goes: a scheme and a host, with no path")
qalam_setting(QALAM_STORE_ID "The app's store identifier (9 digits)")
