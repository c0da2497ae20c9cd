// libFuzzer target: step lists come from the mouse and from import files,
// so any 32 bytes must scan, patch and turn into lines without reading or
// writing past the list, and the lines must compile back to the same steps.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "orvandesk/fire/FireSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fire = orvan::fire;
    orvan::FireMacroSteps steps{};
    std::copy_n(data, std::min(size, steps.size()), steps.begin());
    const fire::StageScan scan = fire::ScanStage(steps);
    if (scan.length == 0 || scan.length > steps.size()) std::abort();
    for (const auto& at : {scan.countAt, scan.xAt, scan.timeAt}) {
        if (at && *at >= scan.length) std::abort();
    }

    // Patching touches only the bytes the scan found.
    orvan::FireMacroSteps patched = steps;
    const int v = size > 32 ? static_cast<std::int8_t>(data[32]) * 300 : 5;
    fire::PatchCount(patched, scan, v);
    fire::PatchX(patched, scan, v);
    fire::PatchY(patched, scan, v);
    fire::PatchTime(patched, scan, v);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (patched[i] == steps[i]) continue;
        const bool found = (scan.countAt && i == *scan.countAt) ||
                           (scan.xAt && (i == *scan.xAt || i == *scan.xAt + 1)) ||
                           (scan.timeAt && (i == *scan.timeAt || i == *scan.timeAt + 1));
        if (!found) std::abort();
    }

    // The lines compile back to the steps they came from, when the steps
    // leave room for the closing 0x00; otherwise they give nothing.
    const auto lines = fire::StepLines(steps);
    const auto compiled = fire::CompileStepLines(lines);
    if (compiled.has_value() != (fire::CompiledSize(lines) <= steps.size())) std::abort();
    if (compiled && fire::StepLines(*compiled) != lines) std::abort();
    return 0;
}
