#pragma once

#include "engine/core/Handle.h"

namespace qalam {

/// A handle to a display object that also takes the object off the stage when the handle goes or is given another.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(T& object) : handle(object) {}
    Owned(Owned&& other) noexcept : handle(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        Owned previous(std::move(*this));
        handle = other.Release();
        return *this;
    }
    ~Owned() { Remove(); }

    T* Get() const { return handle.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return static_cast<bool>(handle); }

    void Remove() {
        if (T* object = Release().Get()) object->RemoveSelf();
    }

    /// Leaves the object to its group, for instance to fade out by itself.
    Handle<T> Release() { return std::exchange(handle, {}); }

private:
    Handle<T> handle;
};

}  // namespace qalam
