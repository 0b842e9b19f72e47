/*
 * Remembers where a text was written, so that a value that cannot be parsed is reported with its
 * file and line.
 */
#pragma once

#include <charconv>
#include <cmath>

#include "common/Files.h"

namespace bake {

/// The line of a file where something was written.
struct Source {
    Path file;
    int line = 0;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ContentError(file.string() + ":" + std::to_string(line), problem);
    }

    float Number(std::string_view text) const {
        // from_chars accepts a minus but no plus, so a leading plus is skipped.
        const std::string_view digits = text.substr(text.starts_with('+'));
        float number = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // Leftover characters count as an error too: "12px" fails.
        if (error != std::errc() || end != digits.end() || !std::isfinite(number)) {
            Fail("\"" + std::string(text) + "\" is not a number");
        }
        return number;
    }
};

}  // namespace bake
