// The Flash-kind full read and full write of pellisdesk against the
// simulated mouse: the 256-byte block, the 1024-byte name table, the 32 macro
// blocks and the two copies, about 34 KB each way. The read is 4,926
// reports, the write 5,069 (erases, block, 4 name pieces, 128 macro pieces,
// copies, reload). With no latency this measures the host's own cost per
// report; with 1 ms per report it shows how close a transfer comes to the
// time the reports themselves take.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "pellisdesk/device/PellisCommands.h"
#include "pellisdesk/exchange/ParameterExchange.h"
#include "sim/pellis/PellisMouse.h"

namespace {

class QuietHost final : public pellis::PellisHost {
public:
    void stopDetectionTimer() override {}
    void startDetectionTimer() override {}
    void processPendingEvents() override {}
    void closeMenus() override {}
    void blockPages() override {}
    void unblockPages() override {}
    void showBusy() override {}
    void hideBusy() override {}
    void hideStatusLabels() override {}
    void showNoDevice() override {}
    void showTypeError() override {}
    void showIdError() override {}
    void showParameters(pellis::MemoryKind) override {}
    void refreshMacroNames() override {}
    void takeWindowValues() override {}
    void applyPointerSettings() override {}
};

// A valid ':' block with empty macros, enough for the transfers.
std::vector<uint8_t> Data() {
    pellis::PellisDataParts parts;
    parts.block.fill(0xFF);
    pellis::ParameterData data;
    data.parameterA = pellis::DefaultParameterA(pellis::Variant::Colon);
    data.parameterB = pellis::DefaultParameterB();
    data.fireKeys = pellis::DefaultFireKeys();
    data.keyTables = pellis::DefaultKeyTables();
    pellis::AssembleParameterBlock(data, pellis::Variant::Colon, parts.block);
    for (auto& block : parts.macros.blocks) block.fill(0x5A);
    return pellis::JoinPellisData(parts);
}

enum class Direction { Read, Write };

void Transfer(benchmark::State& state, Direction direction, uint32_t latencyMs) {
    platform::SteadyClock clock;
    auto hid = std::make_shared<platform::SimulatedHidSystem>(clock, platform::TrafficLog::Kept);
    auto mouse = sim::plugPellisMouse(*hid, Data(), sim::PellisMouse::FlashOptions());
    device::DeviceLink link(hid, device::quietHost(), pellis::kProbes);
    pellis::PellisDevice device(link);
    QuietHost host;
    pellis::PellisImage image;
    pellis::ParameterExchange exchange(device, clock, host, image, *pellis::SplitPellisData(Data()),
                                       pellis::Variant::Colon);
    if (!link.OpenMouse(0x1BCF, 0x08A6)) {
        state.SkipWithError("simulated mouse not found");
        return;
    }
    exchange.SelectKind(pellis::MemoryKind::Flash);
    if (!exchange.Btn_Read().ok()) {
        state.SkipWithError("first read failed");
        return;
    }
    mouse->setLatencyMs(latencyMs);
    double totalMs = 0;
    size_t reports = 0;
    for (auto _ : state) {
        hid->clearTraffic();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = direction == Direction::Read ? exchange.Btn_Read().ok()
                                                     : exchange.DownloadParameter().ok();
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!ok) state.SkipWithError("transfer failed");
        reports = hid->traffic().size();
    }
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["per_report"] =
        benchmark::Counter(static_cast<double>(state.iterations() * reports),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (latencyMs > 0) {
        const double floorMs = static_cast<double>(reports * latencyMs);
        state.counters["floor_ms"] = floorMs;
        state.counters["vs_floor"] = totalMs / static_cast<double>(state.iterations()) / floorMs;
    }
}

void BM_FlashReadNoLatency(benchmark::State& state) {
    Transfer(state, Direction::Read, 0);
}
void BM_FlashWriteNoLatency(benchmark::State& state) {
    Transfer(state, Direction::Write, 0);
}
void BM_FlashRead1msPerReport(benchmark::State& state) {
    Transfer(state, Direction::Read, 1);
}

}  // namespace

BENCHMARK(BM_FlashReadNoLatency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlashWriteNoLatency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlashRead1msPerReport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
