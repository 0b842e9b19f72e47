/*
 * After and Animate put numbered tasks into a queue; Advance drops the tasks without an owner,
 * moves the queue into the running list and adds the time to each. An empty owner is the one sign
 * that a task is over, whether it finished, was cancelled or lost its owner.
 */
#include "engine/system/Scheduler.h"

#include <algorithm>

namespace qalam {
namespace {

// Thirty steps of 1000/60 ms must count as 500 ms, whatever the rounding.
constexpr double tolerance = 0.001;

}  // namespace

void Ticket::Cancel() {
    if (*this) scheduler->find(number)->owner.Reset();
}

Ticket::operator bool() const {
    const Task* task = scheduler ? scheduler->find(number) : nullptr;
    return task && task->owner;
}

Scheduler::Task* Scheduler::find(std::uint64_t number) {
    // Numbers only rise and new tasks are appended, so both lists stay sorted for the binary
    // search.
    for (auto* tasks : {&running, &added}) {
        const auto task = std::ranges::lower_bound(*tasks, number, {}, &Task::number);
        if (task != tasks->end() && task->number == number) return &*task;
    }
    return nullptr;
}

Ticket Scheduler::After(const Trackable& owner, float milliseconds, Callback action) {
    return Animate(owner, 0, milliseconds, {}, std::move(action));
}

Ticket Scheduler::Animate(const Trackable& owner, float delay, float duration, Progress progress, Callback onComplete) {
    // A delay is negative elapsed time: 200 ms starts the task at -200.
    added.push_back({++lastNumber, owner, -delay, duration, std::move(progress), std::move(onComplete)});
    Ticket ticket;
    ticket.scheduler = *this;
    ticket.number = lastNumber;
    return ticket;
}

void Scheduler::CancelAll(const Trackable& owner) {
    for (auto* tasks : {&running, &added}) {
        for (Task& task : *tasks) {
            if (task.owner.Get() == &owner) task.owner.Reset();
        }
    }
}

void Scheduler::Advance(double milliseconds) {
    std::erase_if(running, [](const Task& task) { return !task.owner; });
    std::ranges::move(added, std::back_inserter(running));
    added.clear();
    for (Task& task : running) advance(task, milliseconds);
}

void Scheduler::advance(Task& task, double milliseconds) {
    task.elapsed += milliseconds;
    if (!task.owner || task.elapsed < -tolerance) return;
    const bool finished = task.elapsed >= task.duration - tolerance;
    // A duration of 0 counts as finished at once, so the division by it is not reached.
    if (task.progress) task.progress(finished ? 1 : static_cast<float>(std::max(0.0, task.elapsed) / task.duration));
    // The progress callback may have cancelled the task, so the owner is tested again.
    if (!finished || !task.owner) return;
    // Reset before the callback, so the ticket is already false inside it.
    task.owner.Reset();
    if (task.onComplete) task.onComplete();
}

}  // namespace qalam
