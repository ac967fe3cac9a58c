// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two reports from the fuzzer's bytes, compared by the program as the window
// does and by the plain model of the rules: both must end alike, with the
// same listing and result file bytes, the same error text or refusal, and
// the same progress positions one by one.
#include "model/program_outcome.hpp"
#include "model/rules_model.hpp"
#include "report/name_comparison.hpp"
#include "support/collators.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

using namespace varnok;

const std::filesystem::path& scratch()
{
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnok-model-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

std::size_t occurrences(std::string_view text, std::string_view pattern)
{
    std::size_t count = 0;
    for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + 1))
        ++count;
    return count;
}

// The model looks names up line by line, so its time grows with the square
// of a report's lines: inputs that make many lines are left to the other
// targets.
bool fewLines(std::string_view report)
{
    return std::ranges::count(report, '\n') + std::ranges::count(report, '\r') + occurrences(report, "<BR>") +
               occurrences(report, ") ") <
           200;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    useComparisonLocale("hu_HU");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string previous = input.ConsumeRandomLengthString();
    const std::string current = input.ConsumeRemainingBytesAsString();
    if (!fewLines(previous) || !fewLines(current))
        return 0;
    const auto& dir = scratch();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);

    static const test::Collator collator = test::secondaryCollator("hu_HU");
    const test::ProgramRun program = test::runProgram(dir, previous, current, 2);
    const model::RunOutcome model = model::runComparison(previous, current, 2, *collator);
    if (const std::string differences = test::differences(program, model); !differences.empty()) {
        std::fputs(differences.c_str(), stderr);
        __builtin_trap();
    }
    return 0;
}
