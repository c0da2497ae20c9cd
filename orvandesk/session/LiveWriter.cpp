/*
 * Sends a setting's bytes to the device as one live write at the setting's offset. A four-byte
 * setting goes as a whole entry, a shorter one as up to three bytes with its length, and setPart
 * sends a single byte by index. Every write is refused while loading or when it would reach
 * kLiveWritable.
 */
#include "orvandesk/session/LiveWriter.h"

namespace orvan {

bool LiveWriter::set(const Setting& s, uint8_t v0, uint8_t v1, uint8_t v2, uint8_t v3) {
    if (loading_ || s.offset + s.length > kLiveWritable) return false;
    const auto at = static_cast<uint8_t>(s.offset);
    if (s.length == 4) return device_.WriteLiveEntry(at, v0, v1, v2, v3);
    return device_.WriteLiveBytes(at, v0, v1, v2, static_cast<uint8_t>(s.length));
}

bool LiveWriter::send(const Setting& s, const DataBuf& data) {
    uint8_t v[4] = {};
    for (std::size_t i = 0; i < s.length && i < 4; ++i) v[i] = data[s.offset + i];
    return set(s, v[0], v[1], v[2], v[3]);
}

bool LiveWriter::setPart(const Setting& s, std::size_t index, uint8_t value) {
    if (loading_ || index >= s.length || s.offset + index >= kLiveWritable) return false;
    return device_.WriteLiveBytes(static_cast<uint8_t>(s.offset + index), value, 0, 0, 1);
}

}  // namespace orvan
