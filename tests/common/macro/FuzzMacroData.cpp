// libFuzzer target: macro bodies come from files the user opens and from the
// mouse, so any bytes must walk, convert and edit safely, and any file must
// read as a library or a single macro without reading past a buffer.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "common/macro/Macro.h"

namespace {

const std::filesystem::path& InputFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("fuzz-macro-data-" + std::to_string(::getpid()) + ".bin");
    return file;
}

void Body(std::span<const std::uint8_t> body, const macro::MacroOptions& options, int selected) {
    const macro::BodyWalk walk = macro::WalkBody(body, options);
    const std::size_t length = walk.length ? *walk.length : body.size();
    const macro::EventList list = macro::RefreshMacroList(body, length, options);
    const std::vector<std::uint8_t> again = macro::MacroListToData(list, options);
    // A body that walks to its 0x00 converts back to exactly its bytes.
    if (walk.length && *walk.length > 1 &&
        !std::equal(again.begin(), again.end(), body.begin(), body.begin() + *walk.length)) {
        __builtin_trap();
    }
    for (const macro::EventList& edited :
         {macro::DeleteEvent(list, selected).list,
          macro::ApplyKeyEdit(list, selected, "Ctrl CODE:82E0").list,
          macro::ApplyXYEdit(list, selected, "-1", "5").list}) {
        macro::MacroListToData(edited, options);
    }
    for (int choice = 0; choice < 8; ++choice) {
        macro::InsertEvent(list, selected, static_cast<macro::InsertChoice>(choice), {}, length);
    }
    for (const std::string& line : list) macro::EntryText(line);
}

void Files(const macro::MacroOptions& options) {
    // Read as the library file (it exists, so nothing is written) ...
    macro::MacroLibrary library(options);
    library.CheckPCMacro(InputFile(), {});
    for (int slot = 0; slot < library.count(); ++slot) library.OpenMacro(slot);
    library.names();
    // ... and as import files into a library without a file of its own.
    macro::MacroLibrary imports(options);
    imports.setAllBytes(library.allBytes());
    imports.ImportOne(InputFile(), 0);
    imports.ImportAll(InputFile());
    for (int slot = 0; slot < imports.count(); ++slot) imports.OpenMacro(slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const int selected = static_cast<int>(data[0] % 8) - 1;
    Body(bytes, macro::kOrvanMacros, selected);
    Body(bytes, macro::kPellisMacros, selected);
    if (data[0] & 0x80) {
        {
            std::ofstream out(InputFile(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
        Files(macro::kOrvanMacros);
        Files(macro::kPellisMacros);
        std::filesystem::remove(InputFile());
    }
    return 0;
}
