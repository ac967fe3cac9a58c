// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two reports written to a scratch directory and compared as the window does.
// The run ends in its listing, saved byte for byte, or in one of the
// program's own report text errors with no result file; nothing else is
// written and the reports stay as they were.
#include "compare/comparison_run.hpp"
#include "report/error.hpp"
#include "support/fake_window.hpp"
#include "support/program_errors.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace varnok;

const std::filesystem::path& scratch()
{
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnok-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string previous = input.ConsumeRandomLengthString();
    const std::string current = input.ConsumeRemainingBytesAsString();
    const auto& dir = scratch();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    write(dir / "FUZZ_1.htm", previous);
    write(dir / "FUZZ_2.htm", current);

    test::FakeWindow window;
    bool listed = true;
    try {
        window.run(ReportFolder(dir), "FUZZ", "2");
    } catch (const Error& error) {
        if (!test::isReportTextError(error.message()))
            __builtin_trap();
        listed = false;
    }
    const std::size_t entries = static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
    if (!window.messages.empty()) // both reports exist
        __builtin_trap();
    if (read(dir / "FUZZ_1.htm") != previous || read(dir / "FUZZ_2.htm") != current)
        __builtin_trap();
    if (listed ? (entries != 3 || window.progress.position() != 100 || read(dir / "FUZZ_1-2.txt") != window.memoText())
               : entries != 2)
        __builtin_trap();
    return 0;
}
