/*
 * Checks that a target's end empties its handles and silences its guarded callbacks, and that Lost
 * tells a handle whose target died from one that never had any.
 */
#include "engine/core/Handle.h"

#include <gtest/gtest.h>

namespace qalam {
namespace {

struct Thing : Trackable {};

TEST(Handle, HandlesAndGuardedCallbacksDieWithTheirTarget) {
    auto thing = std::make_unique<Thing>();
    const Handle<Thing> handle = *thing;
    int calls = 0;
    const auto callback = thing->Guard([&](int amount) { calls += amount; });
    callback(1);
    EXPECT_EQ(handle.Get(), thing.get());

    thing.reset();
    callback(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.Lost());
    EXPECT_FALSE(Handle<Thing>().Lost());
}

}  // namespace
}  // namespace qalam
