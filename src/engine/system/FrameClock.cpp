/*
 * Sleeps until the next update is due and counts the fixed steps that have passed, on a clock that
 * is never set back.
 */
#include "engine/system/FrameClock.h"

#include <thread>

#include "engine/system/Scheduler.h"

namespace qalam {

int FrameClock::WaitForUpdates() {
    constexpr auto step = std::chrono::nanoseconds(std::chrono::seconds(1)) / updatesPerSecond;
    constexpr int mostUpdatesAtOnce = 5;

    std::this_thread::sleep_until(nextUpdate);
    // Waking 2.4 steps late gives 1 + 2 = 3 updates. The deadline then moves by 3 whole steps, so
    // the odd 0.4 is not lost and the pace does not drift.
    const auto due = 1 + (Clock::now() - nextUpdate) / step;
    nextUpdate += due * step;
    // The deadline has already moved past all the due steps, so those above the limit are dropped
    // and not owed to the next call.
    return static_cast<int>(std::min<decltype(+due)>(due, mostUpdatesAtOnce));
}

}  // namespace qalam
