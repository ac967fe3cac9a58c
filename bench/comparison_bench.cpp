// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of a whole comparison of two generated reports, beside the floor
// of loading the same two files into text lists.
#include "bench/report_generator.hpp"
#include "compare/comparison_run.hpp"
#include "report/text_file.hpp"
#include "tests/support/fake_window.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace varnok::bench {
namespace {

constexpr std::size_t kilobyte = 1000;

// A directory holding BENC_1.htm and BENC_2.htm of one shape and size,
// written once per process.
const std::filesystem::path& reportPair(ReportShape shape, std::size_t bytes)
{
    // An empty path marks a pair not written yet. The returned reference stays good because a
    // std::map does not move its elements when others are added.
    static std::map<std::pair<ReportShape, std::size_t>, std::filesystem::path> made;
    auto& dir = made[{shape, bytes}];
    if (dir.empty()) {
        dir = std::filesystem::temp_directory_path() /
              ("varnok-bench-" + std::string(shapeName(shape)) + "-" + std::to_string(bytes));
        std::filesystem::create_directories(dir);
        for (const int turn : {1, 2}) {
            // The directory's name is the same in each process, so files left by an earlier run
            // are truncated and written anew.
            std::ofstream file(dir / ("BENC_" + std::to_string(turn) + ".htm"), std::ios::binary | std::ios::trunc);
            file << generateReport(shape, bytes, static_cast<std::uint32_t>(turn));
        }
    }
    return dir;
}

void setLabel(benchmark::State& state, ReportShape shape, std::size_t bytes)
{
    state.SetLabel(std::string(shapeName(shape)) + "/" + std::to_string(bytes / kilobyte) + "KB");
    // Both reports count, so 10 iterations at 100 KB each make 2,000,000 bytes. The figure uses
    // the size asked of the generator, not the size of the files.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * bytes));
}

void fullComparison(benchmark::State& state)
{
    const auto shape = static_cast<ReportShape>(state.range(0));
    const auto bytes = static_cast<std::size_t>(state.range(1)) * kilobyte;
    // Writes the files, if need be, before the timed loop starts, so generating them is not
    // measured.
    const ReportFolder folder(reportPair(shape, bytes));
    for (auto _ : state) {
        // Made anew in each iteration, so building and destroying the window's lists is part of
        // the measured time.
        test::FakeWindow window(test::FakeWindow::Keeps::nothing);
        window.run(folder, "BENC", "2");
        if (!window.messages.empty()) // a report is missing: benchmark reports come in pairs
            std::abort();
        benchmark::DoNotOptimize(window.resultLines.count());
    }
    setLabel(state, shape, bytes);
}

void loadingFloor(benchmark::State& state)
{
    const auto shape = static_cast<ReportShape>(state.range(0));
    const auto bytes = static_cast<std::size_t>(state.range(1)) * kilobyte;
    const auto& dir = reportPair(shape, bytes);
    for (auto _ : state) {
        // Fresh lists each time, as in fullComparison, so their allocation and release count
        // towards the floor as well.
        TStringList previous;
        TStringList current;
        loadFromFile(previous, dir / "BENC_1.htm", "BENC_1.htm");
        loadFromFile(current, dir / "BENC_2.htm", "BENC_2.htm");
        benchmark::DoNotOptimize(previous.count() + current.count());
    }
    setLabel(state, shape, bytes);
}

void shapesAndSizes(benchmark::internal::Benchmark* benchmark)
{
    // Four shapes by three sizes give 12 argument pairs for each benchmark. The shape travels as
    // an integer in range(0) and the size in kilobytes in range(1), and both benchmarks cast and
    // scale them back: 100 becomes 100,000 bytes.
    for (const auto shape :
         {ReportShape::ordinary, ReportShape::oneLine, ReportShape::manyNames, ReportShape::manyRepeats})
        for (const long sizeKb : {100L, 1000L, 10000L})
            benchmark->Args({static_cast<long>(shape), sizeKb});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(fullComparison)->Apply(shapesAndSizes);
// Takes the same arguments as fullComparison, so each floor has a counterpart with an equal label,
// and within one process both read the same files.
BENCHMARK(loadingFloor)->Apply(shapesAndSizes);

} // namespace
} // namespace varnok::bench
