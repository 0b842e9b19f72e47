#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace qalam {

inline constexpr int updatesPerSecond = 60;
inline constexpr float updateStep = 1.0F / updatesPerSecond;

using Callback = std::function<void()>;

/// Runs timers and transitions. Each belongs to an owner and is dropped, unfinished, when that owner goes.
class Scheduler : public Trackable {
public:
    /// Names one timer or transition; true for as long as that is waiting or running.
    class Ticket {
    public:
        void Cancel();
        explicit operator bool() const;

    private:
        friend Scheduler;
        Handle<Scheduler> scheduler;
        std::uint64_t number = 0;
    };

    /// Is given the fraction of the duration that has passed, ending with exactly 1.
    using Progress = std::function<void(float)>;

    Ticket After(const Trackable& owner, float milliseconds, Callback action);
    Ticket Animate(const Trackable& owner, float delay, float duration, Progress progress, Callback onComplete = {});
    void CancelAll(const Trackable& owner);
    void Advance(double milliseconds);

private:
    struct Task {
        std::uint64_t number = 0;
        Handle<const Trackable> owner;
        double elapsed = 0;
        double duration = 0;
        Progress progress;
        Callback onComplete;
    };

    static void advance(Task& task, double milliseconds);
    Task* find(std::uint64_t number);

    // Both in order of number. New tasks wait apart until the next round, so that a running one never moves.
    std::vector<Task> running;
    std::vector<Task> added;
    std::uint64_t lastNumber = 0;
};

using Ticket = Scheduler::Ticket;

}  // namespace qalam
