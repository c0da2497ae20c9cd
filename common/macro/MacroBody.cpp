#include "common/macro/MacroBody.h"

namespace macro {

std::optional<EventKind> KindOfCode(std::uint8_t, const MacroOptions&) {
    return std::nullopt;
}
std::size_t EventSize(EventKind) {
    return 1;
}
BodyWalk WalkBody(std::span<const std::uint8_t>, const MacroOptions&) {
    return {};
}
std::string HexOfBytes(std::span<const std::uint8_t>) {
    return {};
}
std::vector<std::uint8_t> BytesOfHex(std::string_view) {
    return {};
}

}  // namespace macro
