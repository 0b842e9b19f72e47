#pragma once

#include <filesystem>
#include <string>

namespace qalam {

enum class Platform { ios, android, simulator };

/// What the game may know about the device that it runs on.
struct Device {
    Platform platform = Platform::ios;
    std::string advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
};

/// The `resources` folder beside the running program, as it is built; once installed, the game's folder of the shared
/// data beside the program's folder.
std::filesystem::path ResourceFolder();

/// Where this user's saves go unless another folder is named.
std::filesystem::path DefaultDocumentsFolder();

}  // namespace qalam
