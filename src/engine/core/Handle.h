#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace qalam {

/// The base of everything that a `Handle` can point at, and that timers and callbacks can belong to.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Function>
    auto Guard(Function function) const {
        return [alive = std::weak_ptr(life), function](auto&&... arguments) {
            if (!alive.expired()) function(arguments...);
        };
    }

protected:
    ~Trackable() = default;

    /// Makes every handle read as gone now, ahead of the destructor.
    void Expire() { life.reset(); }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};

/// Points at an object that somebody else owns, and reads as null once that object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : target(&object), life(object.Trackable::life) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life.expired(); }

    /// True when it was given a target, and that target has gone since.
    bool Lost() const { return target && life.expired(); }
    void Reset() { *this = {}; }

private:
    T* target = nullptr;
    std::weak_ptr<const bool> life;
};

}  // namespace qalam
