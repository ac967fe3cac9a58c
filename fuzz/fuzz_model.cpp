// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two reports from the fuzzer's bytes, compared by the program as the window
// does and by the plain model of the rules: both must end alike, with the
// same listing and result file bytes, the same error text or refusal, and
// the same progress positions one by one. The input's last byte says how the
// reports were saved: their names' extensions, UTF-8, a browser's letter case.
#include "model/program_outcome.hpp"
#include "model/rules_model.hpp"
#include "report/code_page.hpp"
#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"
#include "support/collators.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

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
// targets. A browser's "<br>" may be read as a break.
bool fewLines(std::string_view report)
{
    return std::ranges::count(report, '\n') + std::ranges::count(report, '\r') + occurrences(report, "<BR>") +
               occurrences(report, "<br>") + occurrences(report, ") ") <
           200;
}

// The two reports of turns 1 and 2 saved as saving says: bits 0-1 and 2-3
// the previous and the current report's name (.htm, .html, .HTML, or .htm
// beside a .html that holds the other report), bits 4 and 5 each in UTF-8,
// bit 6 UTF-8 with its byte order mark, bit 7 both with a browser's "<br>"
// and "</tr>".
std::vector<model::ReportFile> savedAs(std::uint8_t saving, std::string previous, std::string current)
{
    if (saving & 0x80)
        for (std::string* report : {&previous, &current})
            *report = replaceEvery(replaceEvery(*report, "<BR>", "<br>"), "</TR>", "</tr>");
    const auto encoded = [&](const std::string& report, bool utf8) {
        if (!utf8)
            return report;
        return ((saving & 0x40) ? std::string("\xEF\xBB\xBF") : std::string()) +
               std::string(utf8Bytes(cp1250ToUtf8(report)));
    };
    std::vector<model::ReportFile> files;
    const auto save = [&](int turn, unsigned naming, const std::string& report, const std::string& other) {
        const std::string name = "MODL_" + std::to_string(turn);
        constexpr const char* extensions[] = {".htm", ".html", ".HTML", ".htm"};
        files.push_back({name + extensions[naming], report});
        if (naming == 3)
            files.push_back({name + ".html", other});
    };
    const std::string previousSaved = encoded(previous, saving & 0x10);
    const std::string currentSaved = encoded(current, saving & 0x20);
    save(1, saving & 3, previousSaved, currentSaved);
    save(2, (saving >> 2) & 3, currentSaved, previousSaved);
    return files;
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
    const auto saving = input.ConsumeIntegral<std::uint8_t>(); // from the input's end
    const std::string previous = input.ConsumeRandomLengthString();
    const std::string current = input.ConsumeRemainingBytesAsString();
    if (!fewLines(previous) || !fewLines(current))
        return 0;
    const auto& dir = scratch();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);

    static const test::Collator collator = test::secondaryCollator("hu_HU");
    const std::vector<model::ReportFile> files = savedAs(saving, previous, current);
    const test::ProgramRun program = test::runProgram(dir, files, 2);
    const model::RunOutcome model = model::runComparison(files, "MODL", 2, *collator);
    if (const std::string differences = test::differences(program, model); !differences.empty()) {
        std::fputs(differences.c_str(), stderr);
        __builtin_trap();
    }
    return 0;
}
