#pragma once

#include <cstdint>

namespace qalam {

/// One playing of a sound on a numbered channel. Once that has ended it names nothing, whatever plays there next.
struct Channel {
    int number = 0;
    std::uint32_t generation = 0;

    friend constexpr bool operator==(Channel, Channel) = default;
};

}  // namespace qalam
