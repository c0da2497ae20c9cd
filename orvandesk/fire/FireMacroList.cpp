/*
 * Keeps the ten fire macro codes in memory and mirrors them to one 40-byte file, each code taking
 * four consecutive bytes. Load fills the list from disk, Add and Remove edit it and write the
 * whole list through Save, and present records whether the file exists for naming.
 */
#include "orvandesk/fire/FireMacroList.h"

#include <algorithm>

#include "common/platform/file/SafeFile.h"

namespace orvan {

namespace {
bool IsEmpty(const keys::FunctionCode& c) {
    return std::all_of(c.bytes.begin(), c.bytes.end(), [](std::uint8_t b) { return b == 0; });
}
}  // namespace

FireMacroList::Codes FireMacroList::FromBytes(std::span<const std::uint8_t> bytes) {
    Codes codes{};
    const std::size_t n = std::min(bytes.size(), kFileSize);
    // Byte i goes to code i / 4, byte i % 4, so bytes 4..7 form the second code; codes past the
    // input stay zero.
    for (std::size_t i = 0; i < n; ++i) codes[i / 4].bytes[i % 4] = bytes[i];
    return codes;
}

std::array<std::uint8_t, FireMacroList::kFileSize> FireMacroList::ToBytes(const Codes& codes) {
    std::array<std::uint8_t, kFileSize> out{};
    for (std::size_t i = 0; i < kFileSize; ++i) out[i] = codes[i / 4].bytes[i % 4];
    return out;
}

void FireMacroList::Load() {
    std::error_code ec;
    // A missing file is not an error: the list is empty and not present.
    if (!std::filesystem::exists(path(), ec)) {
        codes_ = {};
        present_ = false;
        return;
    }
    const platform::FileRead read = platform::ReadRegularFile(path(), kFileSize);
    // A file we cannot read names nothing: the gun names stay.
    present_ = read.error.empty();
    codes_ = present_ ? FromBytes(read.bytes) : Codes{};
}

std::string FireMacroList::codeText(int n) const {
    // Out-of-range numbers read as an empty code.
    if (n < 1 || n > kSize) return "00000000";
    return keys::FunctionCodeText(codes_[static_cast<std::size_t>(n - 1)]);
}

std::vector<std::string> FireMacroList::names() const {
    std::vector<std::string> out;
    for (int n = 1; n <= kSize; ++n) {
        // Names follow the slot number, so with slots 1 and 3 filled the names are Fire Macro1 and
        // Fire Macro3.
        if (!IsEmpty(codes_[static_cast<std::size_t>(n - 1)]))
            out.push_back("Fire Macro" + std::to_string(n));
    }
    return out;
}

int FireMacroList::listed() const {
    return static_cast<int>(
        std::count_if(codes_.begin(), codes_.end(), [](const auto& c) { return !IsEmpty(c); }));
}

std::optional<FireMacroList::Codes> FireMacroList::forNaming() const {
    if (!present_) return std::nullopt;
    return codes_;
}

std::string FireMacroList::Add(const keys::FunctionCode& code, bool* added) {
    if (added != nullptr) *added = false;
    // The first free place: with the places filled from the front that is
    // behind the last entry, and a list with a gap keeps its later entries.
    const auto free = std::find_if(codes_.begin(), codes_.end(), IsEmpty);
    // If no slot is free, or the code is all zeros (which would read as a free slot), nothing is
    // written and no error is returned.
    if (free == codes_.end() || IsEmpty(code)) return {};
    *free = code;
    if (added != nullptr) *added = true;
    return Save();
}

std::string FireMacroList::Remove(int n) {
    if (n < 1 || n > kSize) return {};
    // Entries after n move up one place; for n = 10 the range is empty and only the last place is
    // cleared. For example, removing entry 2 from A, B, C leaves A, C and an empty third place.
    std::move(codes_.begin() + n, codes_.end(), codes_.begin() + n - 1);
    codes_.back() = {};
    return Save();
}

std::string FireMacroList::Save() {
    const auto bytes = ToBytes(codes_);
    std::string error = platform::WriteFileSafely(path(), bytes);
    // present turns true only after a successful write; a failed save leaves it as it was.
    if (error.empty()) present_ = true;
    return error;
}

void FireMacroList::setCodes(const Codes& codes, bool present) {
    codes_ = codes;
    present_ = present;
}

}  // namespace orvan
