// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One comparison of a hostile report pair, timed: varnok_hostile_bench SHAPE
// SIZE prints "SHAPE SIZE MILLISECONDS outcome". Each case runs in a process
// of its own, so that bench/hostile.sh can read its peak memory and stop it
// after a time limit.
#include "bench/hostile_reports.hpp"
#include "compare/comparison_run.hpp"
#include "report/error.hpp"
#include "storage/memory_reuse.hpp"
#include "tests/support/fake_window.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace varnok::bench {
namespace {

void write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int run(const std::string& shape, std::size_t size)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("varnok-hostile-" + shape + "-" + std::to_string(size) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        const HostilePair pair = hostilePair(shape, size);
        write(dir / "BENC_1.htm", pair.previous);
        write(dir / "BENC_2.htm", pair.current);
    }
    test::FakeWindow window(test::FakeWindow::Keeps::nothing);
    std::string outcome = "listing";
    const auto started = std::chrono::steady_clock::now();
    try {
        window.run(ReportFolder(dir), "BENC", "2");
        if (!window.messages.empty()) // a report is missing: they are written above
            std::abort();
    } catch (const Error& error) {
        outcome = "error: " + error.message();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::filesystem::remove_all(dir);
    std::printf("%s %zu %.1f ms %s\n", shape.c_str(), size, ms, outcome.c_str());
    return 0;
}

} // namespace
} // namespace varnok::bench

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHAPE SIZE\n", argv[0]);
        return 2;
    }
    varnok::keepFreedMemoryForReuse();
    return varnok::bench::run(argv[1], std::stoul(argv[2]));
}
