#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace qalam {

/// Writes one line to the console at once.
void LogLine(std::string_view line);

template <class... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    LogLine(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// Stops the program on a programming error, by throwing `std::logic_error` with the message.
template <class... Arguments>
void Require(bool condition, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    if (!condition) throw std::logic_error(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

}  // namespace qalam
