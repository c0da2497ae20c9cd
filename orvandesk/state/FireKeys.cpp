/*
 * Copies each fire key's click count and interval between the model and its three bytes in the
 * reserve block; loading notifies listeners, storing does not.
 */
#include "orvandesk/state/FireKeys.h"

namespace orvan {

void FireKeys::LoadFromImage(const DataBuf& data) {
    for (std::size_t n = 1; n <= kFireKeyCount; ++n) {
        const std::size_t at = FireKeyOffset(n);
        FireKey& k = keys_[n - 1];
        k.count = data[at] + 1;
        // The interval is two bytes, high first: bytes 1 and 44 give 1*256+44 = 300 ms, and
        // StoreToImage splits it back the same way.
        k.intervalMs = data[at + 1] * 256 + data[at + 2];
    }
    changed.notify();
}

void FireKeys::StoreToImage(DataBuf& data) const {
    for (std::size_t n = 1; n <= kFireKeyCount; ++n) {
        const std::size_t at = FireKeyOffset(n);
        const FireKey& k = keys_[n - 1];
        data[at] = static_cast<uint8_t>(k.count - 1);
        data[at + 1] = static_cast<uint8_t>((k.intervalMs >> 8) & 0xFF);
        data[at + 2] = static_cast<uint8_t>(k.intervalMs & 0xFF);
    }
}

}  // namespace orvan
