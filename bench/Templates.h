#pragma once

#include <benchmark/benchmark.h>

namespace qalam {

/// Has children's hands of several kinds trace every letter form, and prints how often each is taken.
void TraceTemplates(benchmark::State& state);

}  // namespace qalam
