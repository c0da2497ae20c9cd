#pragma once
// Moving the configuration image between the mouse and the window's buffers:
// the full read, and the write patterns the settings pages use. Memory
// transfers happen only when the connected mouse's memory kind is I2C.

#include <functional>
#include <optional>

#include "orvandesk/device/OrvanDevice.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/image/ImageDistribution.h"
#include "orvandesk/image/SectionDefaults.h"

namespace orvan {

class ImageExchange {
public:
    // `memoryKindI2c` tells, at the moment of each call, whether the
    // connected mouse was identified with the I2C memory kind.
    ImageExchange(OrvanDevice& device, ConfigImage& image, std::function<bool()> memoryKindI2c);

    // The whole image into the working image, then distributed with the
    // section checks. Nothing happens without the I2C kind. A read that
    // fails as a transfer changes nothing and gives no results: its 0xFF
    // bytes would fail the checks and put defaults in place of the user's
    // sections, which the next write would then store.
    std::optional<SectionCheckResults> ReadImage(const DefaultsContext& context,
                                                 const DistributeHooks& hooks);

    // The mouse's working copy of the user section into DataBuf (left as it
    // was when the fetch fails).
    bool RefreshProfileParameter();
    // The write patterns; false when a transfer failed. The three profile
    // sections to memory, the user section fetched back, and the key set
    // reloaded.
    bool WriteProfiles();
    // As WriteProfiles, with the reserve block written too.
    bool WriteProfilesAndReserve();
    // Vendor section into the working copy, then WriteProfiles.
    bool WriteVendorSection();
    // User section into the working copy.
    bool WriteUserSection();
    // The gun page's confirmation: the ten LED colours live, the user
    // section, with the I2C kind the key tables, the reserve block and the
    // fire macro block; then the user section back and the key set reloaded.
    bool WriteFirePreset();
    // All 2048 bytes of the working image; the caller restarts the mouse.
    bool WriteWholeImage();
    // The key tables (their check bytes set) as one block at 192 and the
    // device macro area as two blocks of 256 at 496 and 752; with another
    // memory kind only the check bytes are set.
    bool WriteKeyTablesAndMacroArea();

private:
    bool writeProfileSections();
    bool reloadKeySet();

    OrvanDevice& device_;
    ConfigImage& image_;
    std::function<bool()> memoryKindI2c_;
};

}  // namespace orvan
