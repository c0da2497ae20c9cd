/*
 * Carries the configuration image between the mouse and the ConfigImage buffers. ReadImage
 * replaces the working image and distributes it. Each write pattern first recomputes the check
 * bytes in the data image, then sends sections as memory blocks or live writes. Most patterns
 * finish by fetching the user section back and reloading the key set. The memory-kind predicate is
 * asked on every call: without the I2C kind, memory writes are skipped while live writes still go.
 */
#include "orvandesk/exchange/ImageExchange.h"

#include <algorithm>
#include <array>

#include "orvandesk/image/SectionCheck.h"

namespace orvan {

// The predicate is stored, not evaluated, so each call sees the kind of whatever mouse is
// connected at that moment.
ImageExchange::ImageExchange(OrvanDevice& device, ConfigImage& image, std::function<bool()> memoryKindI2c)
    : device_(device), image_(image), memoryKindI2c_(std::move(memoryKindI2c)) {}

std::optional<SectionCheckResults> ImageExchange::ReadImage(const DefaultsContext& context,
                                                            const DistributeHooks& hooks) {
    // Without the I2C kind the image is untouched and the result is an empty set of results, which
    // differs from the nullopt of a failed transfer.
    if (!memoryKindI2c_()) return SectionCheckResults{};
    // Read into a local first, so a failed transfer leaves image_.working as it was.
    WorkingImage read{};
    if (!device_.ReadDeviceMemory(0, read, true)) return std::nullopt;
    image_.working = read;
    return DistributeImage(image_, context, hooks);
}

bool ImageExchange::RefreshProfileParameter() {
    std::array<Byte, region::User.length> user{};
    // Fetched into a local buffer, so the data image's user section changes only after a complete
    // read.
    if (!device_.ReadLiveBlock(0, region::User.offset, user)) return false;
    std::copy(user.begin(), user.end(), image_.data.section(region::User).begin());
    return true;
}

bool ImageExchange::writeProfileSections() {
    // The check bytes are recomputed before the copy, so the block sent carries them.
    RecomputeProfileChecks(image_.data);
    std::array<Byte, region::Profiles.length> profiles{};
    const auto source = image_.data.section(region::Profiles);
    std::copy(source.begin(), source.end(), profiles.begin());
    return device_.WriteDeviceMemory(region::Profiles.offset, profiles);
}

// Both writes always run, because the first result is stored before the second is sent; the result
// is true only when both succeeded.
bool ImageExchange::reloadKeySet() {
    // An unknown key set followed by the real one makes the mouse load the
    // current key set again from memory.
    const bool forgot = device_.WriteLiveBytes(field::ProfileSelect, kProfileReload, 0, 0, 1);
    return device_.WriteLiveBytes(field::ProfileSelect, image_.data[field::ProfileSelect], 0, 0, 1) &&
           forgot;
}

// A failed step ends the pattern: what follows would only confirm a change
// that did not arrive.
bool ImageExchange::WriteProfiles() {
    // Without the I2C kind only the fetch-back and the reload run.
    if (memoryKindI2c_() && !writeProfileSections()) return false;
    return RefreshProfileParameter() && reloadKeySet();
}

bool ImageExchange::WriteProfilesAndReserve() {
    if (memoryKindI2c_()) {
        // The reserve block is written only after the profiles succeeded.
        if (!writeProfileSections()) return false;
        std::array<Byte, region::Reserve.length> reserve{};
        const auto source = image_.data.section(region::Reserve);
        std::copy(source.begin(), source.end(), reserve.begin());
        if (!device_.WriteDeviceMemory(region::Reserve.offset, reserve)) return false;
    }
    return RefreshProfileParameter() && reloadKeySet();
}

bool ImageExchange::WriteVendorSection() {
    // The check is recomputed before the live block, so the bytes sent include it.
    RecomputeVendorCheck(image_.data);
    if (!device_.WriteLiveBlock(region::Vendor.offset, image_.data.section(region::Vendor)))
        return false;
    return WriteProfiles();
}

bool ImageExchange::WriteUserSection() {
    RecomputeUserCheck(image_.data);
    return device_.WriteLiveBlock(region::User.offset, image_.data.section(region::User));
}

bool ImageExchange::WriteFirePreset() {
    // Each colour's three bytes go as one live write; the first failure ends the pattern.
    for (std::size_t k = 1; k <= kColourCount; ++k) {
        const std::size_t at = ColourOffset(k);
        if (!device_.WriteLiveBytes(static_cast<uint8_t>(at), image_.data[at], image_.data[at + 1],
                                    image_.data[at + 2], 3))
            return false;
    }
    if (!WriteUserSection()) return false;
    if (memoryKindI2c_()) {
        if (!writeProfileSections()) return false;
        std::array<Byte, region::Reserve.length> reserve{};
        const auto source = image_.data.section(region::Reserve);
        std::copy(source.begin(), source.end(), reserve.begin());
        if (!device_.WriteDeviceMemory(region::Reserve.offset, reserve)) return false;
        if (!device_.WriteDeviceMemory(region::FireMacroBlock.offset, image_.fireMacros))
            return false;
        // Live writes last only until the mouse restarts: the colours and the
        // gun offsets go to its memory too, both sections sealed.
        RecomputeVendorCheck(image_.data);
        // The first Vendor.length + User.length bytes of the data image go as one block at the
        // vendor offset.
        std::array<Byte, region::Vendor.length + region::User.length> settings{};
        std::copy_n(image_.data.bytes.begin(), settings.size(), settings.begin());
        if (!device_.WriteDeviceMemory(region::Vendor.offset, settings)) return false;
        // The working image takes those bytes only after the write succeeded, so it matches what
        // the mouse now holds.
        std::copy(settings.begin(), settings.end(), image_.working.begin());
    }
    return RefreshProfileParameter() && reloadKeySet();
}

bool ImageExchange::WriteKeyTablesAndMacroArea() {
    // The checks are set even without the I2C kind, so the data image carries them either way.
    RecomputeProfileChecks(image_.data);
    if (!memoryKindI2c_()) return true;
    std::array<Byte, region::Profiles.length> profiles{};
    const auto source = image_.data.section(region::Profiles);
    std::copy(source.begin(), source.end(), profiles.begin());
    const std::span<const Byte> area(image_.macroArea);
    // With the halves the header gives (256 bytes each), the second block starts at 496 + 256 =
    // 752; the && chain sends no further block once one fails.
    constexpr std::size_t half = region::DeviceMacroArea.length / 2;
    return device_.WriteDeviceMemory(region::Profiles.offset, profiles) &&
           device_.WriteDeviceMemory(region::DeviceMacroArea.offset, area.first(half)) &&
           device_.WriteDeviceMemory(region::DeviceMacroArea.offset + half, area.subspan(half));
}

// This sends image_.working, not the data image, so edits that were never copied into the working
// image are not written.
bool ImageExchange::WriteWholeImage() { return device_.WriteDeviceMemory(0, image_.working); }

}  // namespace orvan
