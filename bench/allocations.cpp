#include <atomic>
#include <cstdlib>
#include <new>

#include "Samples.h"

namespace {

// `operator new` can be handed nothing, so its count has to be global.
std::atomic<std::size_t> allocations;

}  // namespace

std::size_t qalam::AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
