#pragma once

#include <cstdint>
#include <cstdlib>

/// The endurance tests are short and always the same, unless the environment says otherwise: see scripts/endure.
namespace qalam::trial {

inline int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : usual;
}

inline std::uint64_t Seed() {
    return Setting("QALAM_SEED", 1);
}

/// In the test's own unit: seconds, visits or files.
inline int Length(int usual) {
    return Setting("QALAM_LENGTH", usual);
}

}  // namespace qalam::trial
