#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Vec2.h"

namespace qalam {

/// Names the case of a test that runs on screens of several sizes by its screen, as "1024x768".
inline std::string ScreenName(const testing::TestParamInfo<Vec2>& screen) {
    return std::to_string(static_cast<int>(screen.param.x)) + "x" + std::to_string(static_cast<int>(screen.param.y));
}

}  // namespace qalam
