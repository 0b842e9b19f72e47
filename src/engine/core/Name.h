#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qalam {

/// A short name (a class, a mood, an eye, an animation) that compares as one integer and never allocates.
class Name {
public:
    static constexpr std::size_t maxLength = 23;

    constexpr Name() = default;

    /// A literal is hashed by the compiler, so `mood == "sleeping"` costs no more than comparing numbers.
    template <std::size_t Size>
    consteval Name(const char (&literal)[Size]) : Name(std::string_view(literal)) {
        static_assert(Size <= maxLength + 1, "the name is too long");
    }

    /// Text beyond `maxLength` is cut off.
    constexpr explicit Name(std::string_view text) {
        constexpr std::uint64_t fnvBasis = 14695981039346656037ULL;
        constexpr std::uint64_t fnvPrime = 1099511628211ULL;
        for (std::size_t i = 0; i < text.size() && i < maxLength; ++i) {
            letters[i] = text[i];
            hash = ((i == 0 ? fnvBasis : hash) ^ static_cast<unsigned char>(text[i])) * fnvPrime;
        }
    }

    constexpr std::string_view Text() const { return letters.data(); }
    constexpr std::uint64_t Hash() const { return hash; }
    constexpr bool Empty() const { return hash == 0; }

    friend constexpr bool operator==(const Name& a, const Name& b) { return a.hash == b.hash; }

private:
    std::uint64_t hash = 0;
    std::array<char, maxLength + 1> letters{};
};

}  // namespace qalam
