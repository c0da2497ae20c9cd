// Any bytes in the pointer settings file must read without harm, and what
// was read must survive a write of one value unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/platform/pointer/PointerStore.h"

namespace {

// In memory where there is such a folder: every write reaches the disk.
const std::filesystem::path& Folder() {
    // Never destroyed: the exit handler below still needs it.
    static const std::filesystem::path* const folder = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "fuzz-pointer-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return new std::filesystem::path(pattern);
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = Folder() / "pointer.conf";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::PointerStore store(file);
    const auto mouse = store.read(platform::PointerGroup::Mouse);
    const auto desktop = store.read(platform::PointerGroup::Desktop);
    if (!mouse || !desktop) return 0;

    if (!store.write(platform::PointerGroup::Mouse, {{"MouseSpeed", "7"}})) std::abort();
    auto expected = *mouse;
    expected["MouseSpeed"] = "7";
    if (store.read(platform::PointerGroup::Mouse) != expected) std::abort();
    if (store.read(platform::PointerGroup::Desktop) != desktop) std::abort();
    return 0;
}
