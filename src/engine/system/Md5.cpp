/*
 * Feeds all the bytes to one MD5 context in a single update and prints each digest byte with two
 * digits, so 0x0A becomes 0A.
 */
#include "engine/system/Md5.h"

#include <fmt/format.h>
#include <md5.h>

#include <array>
#include <cstdint>

namespace qalam {

std::string Md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Final(digest.data(), &context);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace qalam
