#include "common/macro/MacroLibrary.h"

namespace macro {

MacroLibrary::MacroLibrary(const MacroOptions& options) : options_(options) {
    const auto n = static_cast<std::size_t>(options_.slotCount);
    slots_.descriptors.assign(n * options_.descriptorSize, 0);
    slots_.bodies.assign(n * options_.bodySize, 0);
    slots_.lengths.assign(n, 0);
}

Result MacroLibrary::CheckPCMacro(const std::filesystem::path& file,
                                  std::span<const std::uint8_t>) {
    file_ = file;
    return {};
}
Result MacroLibrary::Reload() {
    return {};
}
Result MacroLibrary::WriteLibraryFile() const {
    return {};
}
int MacroLibrary::count() const {
    return 0;
}
std::vector<std::u16string> MacroLibrary::names() const {
    return {};
}
std::u16string MacroLibrary::name(int) const {
    return {};
}
std::span<const std::uint8_t> MacroLibrary::descriptor(int) const {
    return {};
}
std::span<const std::uint8_t> MacroLibrary::body(int) const {
    return {};
}
std::size_t MacroLibrary::length(int) const {
    return 0;
}
std::vector<std::uint8_t> MacroLibrary::allBytes() const {
    return {};
}
void MacroLibrary::setAllBytes(std::span<const std::uint8_t>) {}
OpenedMacro MacroLibrary::OpenMacro(int) {
    return {};
}
Result MacroLibrary::AddMacro(std::u16string_view) {
    return {};
}
Result MacroLibrary::RenameMacro(int, std::u16string_view) {
    return {};
}
Result MacroLibrary::DeleteMacro(int) {
    return {};
}
Result MacroLibrary::ClearMacro(int) {
    return {};
}
Result MacroLibrary::StoreList(int, const EventList&) {
    return {};
}
Result MacroLibrary::ImportOne(const std::filesystem::path&, int) {
    return {};
}
Result MacroLibrary::ImportAll(const std::filesystem::path&) {
    return {};
}
Result MacroLibrary::ExportOne(int, const std::filesystem::path&) const {
    return {};
}
Result MacroLibrary::ExportAll(const std::filesystem::path&) const {
    return {};
}

std::filesystem::path ExportFileName(const std::filesystem::path& typed) {
    std::filesystem::path file = typed;
    file += ".bin";
    return file;
}

std::filesystem::path LibraryFolder(std::string_view orgPath,
                                    const std::filesystem::path& userDataFolder) {
    if (orgPath.empty()) return userDataFolder;
    return std::filesystem::path(orgPath);
}

}  // namespace macro
