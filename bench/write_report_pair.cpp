// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a generated report pair to disk for the timings that start a fresh
// program per sample (bench/window.sh): varnok_write_report_pair SHAPE KB
// FOLDER CODE TURN writes the reports of turns TURN-1 and TURN of CODE, of
// about KB kilobytes each, with the seeds the comparison benchmark uses.
#include "bench/report_generator.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    using varnok::bench::ReportShape;
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s SHAPE KB FOLDER CODE TURN\n", argv[0]);
        return 2;
    }
    const std::string_view wanted = argv[1];
    for (const auto shape :
         {ReportShape::ordinary, ReportShape::oneLine, ReportShape::manyNames, ReportShape::manyRepeats}) {
        if (wanted != varnok::bench::shapeName(shape))
            continue;
        const std::size_t bytes = std::stoul(argv[2]) * 1000;
        const int turn = std::stoi(argv[5]);
        for (const int seed : {1, 2}) {
            const auto path = std::filesystem::path(argv[3]) /
                              (std::string(argv[4]) + "_" + std::to_string(turn - 2 + seed) + ".htm");
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                << varnok::bench::generateReport(shape, bytes, static_cast<std::uint32_t>(seed));
        }
        return 0;
    }
    std::fprintf(stderr, "unknown shape %s\n", argv[1]);
    return 2;
}
