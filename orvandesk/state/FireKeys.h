#pragma once
// The three fire keys (rapid-fire buttons) the advanced page and the
// engineering page share: click count, interval and whether the burst goes
// on while the button is held. Count and interval live in the reserve block;
// hold only in the button codes.

#include <array>
#include <cstdint>

#include "common/model/Notifier.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/image/ImageLayout.h"

namespace orvan {

struct FireKey {
    int count = 2;        // clicks per press
    int intervalMs = 60;  // between clicks
    bool hold = false;
    bool operator==(const FireKey&) const = default;
};

class FireKeys {
public:
    static constexpr std::array<FireKey, kFireKeyCount> kDefaults = {
        FireKey{2, 60, false}, FireKey{4, 120, false}, FireKey{8, 200, false}};

    // Count and interval of each key from the reserve block; hold stays.
    void LoadFromImage(const DataBuf& data);
    // Count and interval back into the reserve block.
    void StoreToImage(DataBuf& data) const;

    const FireKey& key(int n) const { return keys_[static_cast<std::size_t>(n - 1)]; }
    void setKey(int n, const FireKey& key) {
        keys_[static_cast<std::size_t>(n - 1)] = key;
        changed.notify();
    }

    model::Notifier<> changed;

private:
    std::array<FireKey, kFireKeyCount> keys_ = kDefaults;
};

}  // namespace orvan
