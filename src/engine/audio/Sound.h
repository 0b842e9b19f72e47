#pragma once

#include <string>

namespace qalam {

/// A sound file that `Audio` has opened and can play, on several channels at once and always from its beginning.
struct Sound {
    std::string file;
    double seconds = 0;
    bool streamed = false;

    /// Where the mixer keeps the samples of a sound that was loaded whole.
    unsigned buffer = 0;
};

}  // namespace qalam
