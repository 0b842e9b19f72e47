#pragma once

#include <string>
#include <vector>

#include "engine/system/Device.h"
#include "engine/system/Storage.h"

namespace qalam {

/// One row of the parents' guide.
struct InfoTextRow {
    std::string entext;
    std::string artext;
    float fontSize = 0;
    /// Frames of the user-interface sheets.
    std::vector<std::string> icons;
    /// Draws a single icon twice as wide.
    bool stretchImage = false;
};

/// The guide for that platform; empty when its file is missing.
std::vector<InfoTextRow> LoadInfoText(Storage& storage, Platform platform);

}  // namespace qalam
