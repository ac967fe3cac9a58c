// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a character with 200 turns of 100 KB reports: the time to
// read them all, and the process's peak memory.
#include "bench/report_generator.hpp"
#include "history/turn_history.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>

namespace varnok::bench {
namespace {

constexpr int turns = 200;
constexpr std::size_t reportBytes = 100 * 1000;

// A directory holding HIST_1.htm to HIST_200.htm, written once per process.
const std::filesystem::path& reportFolder()
{
    static const std::filesystem::path dir = [] {
        auto made = std::filesystem::temp_directory_path() / "varnok-bench-history";
        std::filesystem::create_directories(made);
        for (int turn = 1; turn <= turns; ++turn) {
            std::ofstream file(made / ("HIST_" + std::to_string(turn) + ".htm"), std::ios::binary | std::ios::trunc);
            file << generateReport(ReportShape::ordinary, reportBytes, static_cast<std::uint32_t>(turn));
        }
        return made;
    }();
    return dir;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void historyOf200Turns(benchmark::State& state)
{
    const ReportFolder folder(reportFolder());
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto table = buildHistory(folder, "HIST");
        rows = table->rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * turns * reportBytes));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_rss_MB"] = peakMegabytes();
}

BENCHMARK(historyOf200Turns)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varnok::bench
