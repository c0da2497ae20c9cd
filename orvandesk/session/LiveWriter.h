#pragma once
// The one way a settings change reaches the mouse at once: live writes of
// the working copy, by setting. Everything is refused while an image is
// loading or being written, so that a page refresh never echoes back.

#include <cstdint>
#include <span>

#include "orvandesk/device/OrvanDevice.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/image/Settings.h"

namespace orvan {

class LiveWriter {
public:
    LiveWriter(OrvanDevice& device, const bool& loading) : device_(device), loading_(loading) {}

    // The setting with the given bytes (up to its length; four for a code).
    bool set(const Setting& s, uint8_t v0, uint8_t v1 = 0, uint8_t v2 = 0, uint8_t v3 = 0);
    // The setting's bytes as DataBuf holds them.
    bool send(const Setting& s, const DataBuf& data);
    // One byte of a multi-byte setting (a colour component as its edit box sends it).
    bool setPart(const Setting& s, std::size_t index, uint8_t value);

private:
    OrvanDevice& device_;
    const bool& loading_;
};

}  // namespace orvan
