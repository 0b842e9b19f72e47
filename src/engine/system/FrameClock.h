#pragma once

#include <chrono>

namespace qalam {

/// Paces the loop at sixty updates a second, whatever the display's rate.
class FrameClock {
public:
    /// Sleeps until an update is due and says how many are. After a stall, all but a few are skipped.
    int WaitForUpdates();

    /// Forgets the time that has passed since the last update.
    void Restart() { nextUpdate = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextUpdate = Clock::now();
};

}  // namespace qalam
