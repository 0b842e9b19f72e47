#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

namespace qalam {

/// The one hook that every analytics call passes through. It does nothing: no event leaves the device.
class Analytics {
public:
    struct Field {
        std::string_view name;
        std::variant<std::string_view, int, float, bool> value;
    };

    void logEvent(std::string_view /*category*/, std::initializer_list<Field> /*fields*/ = {}) const {}
    void logParameters(std::string_view /*name*/, std::initializer_list<Field> /*parameters*/) const {}
};

}  // namespace qalam
