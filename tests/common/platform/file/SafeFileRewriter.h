#pragma once
// The two contents the rewriter alternates between: different lengths and
// bytes, so any mix or cut of them is told apart from either.

#include <cstdint>
#include <vector>

namespace rewriter {

inline std::vector<std::uint8_t> Content(int which) {
    const std::size_t size = which == 0 ? 96 * 1024 : 160 * 1024 + 7;
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * (which == 0 ? 7 : 13) + which) & 0xFF);
    return bytes;
}

}  // namespace rewriter
