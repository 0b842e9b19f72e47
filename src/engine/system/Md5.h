#pragma once

#include <string>
#include <string_view>

namespace qalam {

/// The digest as 32 upper-case hexadecimal digits.
std::string Md5(std::string_view bytes);

}  // namespace qalam
