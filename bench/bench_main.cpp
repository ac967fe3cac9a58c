// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/memory_reuse.hpp"

#include <benchmark/benchmark.h>

// The program's own start-up choice, so that each run of a benchmark finds
// memory as a second comparison in the window does.
int main(int argc, char** argv)
{
    varnok::keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
