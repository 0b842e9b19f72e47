#include "engine/system/Scheduler.h"

#include <algorithm>

namespace qalam {
namespace {

// Thirty steps of 1000/60 ms must count as 500 ms, whatever the rounding.
constexpr double tolerance = 0.001;

}  // namespace

void Ticket::Cancel() {
    if (const auto running = task.lock()) running->owner.Reset();
}

Ticket::operator bool() const {
    const auto running = task.lock();
    return running && running->owner;
}

Ticket Scheduler::After(const Trackable& owner, float milliseconds, Callback action) {
    return Animate(owner, 0, milliseconds, {}, std::move(action));
}

Ticket Scheduler::Animate(const Trackable& owner, float delay, float duration, Progress progress, Callback onComplete) {
    tasks.push_back(std::make_shared<Task>(Task{owner, -delay, duration, std::move(progress), std::move(onComplete)}));
    Ticket ticket;
    ticket.task = tasks.back();
    return ticket;
}

void Scheduler::CancelAll(const Trackable& owner) {
    for (const auto& task : tasks) {
        if (task->owner.Get() == &owner) task->owner.Reset();
    }
}

void Scheduler::Advance(double milliseconds) {
    // Tasks that a callback adds wait for the next round.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) advance(*tasks[i], milliseconds);
    std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

void Scheduler::advance(Task& task, double milliseconds) {
    task.elapsed += milliseconds;
    if (!task.owner || task.elapsed < -tolerance) return;
    const bool finished = task.elapsed >= task.duration - tolerance;
    if (task.progress) task.progress(finished ? 1 : static_cast<float>(std::max(0.0, task.elapsed) / task.duration));
    if (!finished || !task.owner) return;
    task.owner.Reset();
    if (task.onComplete) task.onComplete();
}

}  // namespace qalam
