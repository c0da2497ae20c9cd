/*
 * Counts the interfaces in five rounds of two back-to-back readings; with two matching rounds it
 * returns the last round's first reading, even if that round's pair differed.
 */
#include "common/device/StableCount.h"

namespace device {

std::optional<int> StableInterfaceCount(DeviceLink& link) {
    int agreements = 0;
    int n = 0;
    for (int round = 0; round < 5; ++round) {
        n = link.CountHidInterfaces();
        if (link.CountHidInterfaces() == n) ++agreements;
    }
    if (agreements < 2) return std::nullopt;
    return n;
}

}  // namespace device
