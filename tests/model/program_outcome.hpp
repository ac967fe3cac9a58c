// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's comparison run on two reports, told as the plain model tells
// its runs, so that the two can be held side by side. Without GoogleTest: the
// fuzz target uses it too.
#include "model/rules_model.hpp"
#include "report/error.hpp"
#include "support/fake_window.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace varnok::test {

struct ProgramRun {
    model::RunOutcome outcome;
    std::optional<std::string> resultFile; // its bytes, when one was written
};

// Writes the files into dir, which must be empty, and runs the comparison
// of MODL's turn as "Mehet" does.
inline ProgramRun runProgram(const std::filesystem::path& dir, const std::vector<model::ReportFile>& files,
                             std::int32_t turn)
{
    for (const model::ReportFile& file : files)
        std::ofstream(dir / file.name, std::ios::binary | std::ios::trunc) << file.bytes;

    ProgramRun run;
    FakeWindow window;
    try {
        window.run(ReportFolder(dir), "MODL", std::to_string(turn));
        if (!window.messages.empty()) {
            run.outcome.kind = model::RunOutcome::Kind::refusal;
            run.outcome.message = window.messages.front();
        } else {
            run.outcome.listing = window.memo;
        }
    } catch (const Error& error) {
        run.outcome.kind = model::RunOutcome::Kind::error;
        run.outcome.message = error.message();
    }
    run.outcome.positions = window.progress.positions;
    const auto result = dir / ("MODL_" + std::to_string(std::int64_t{turn} - 1) + "-" + std::to_string(turn) + ".txt");
    if (std::filesystem::exists(result)) {
        std::ifstream file(result, std::ios::binary);
        run.resultFile.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return run;
}

// The reports of turns turn-1 and turn (those given) as MODL_N.htm.
inline std::vector<model::ReportFile> reportFiles(const std::optional<std::string>& previous,
                                                  const std::optional<std::string>& current, std::int32_t turn)
{
    std::vector<model::ReportFile> files;
    const auto name = [](std::int64_t number) { return "MODL_" + std::to_string(number) + ".htm"; };
    if (previous)
        files.push_back({name(std::int64_t{turn} - 1), *previous});
    if (current)
        files.push_back({name(turn), *current});
    return files;
}

// Writes the reports of turns turn-1 and turn (those given) into dir, which
// must be empty, and runs the comparison as "Mehet" does.
inline ProgramRun runProgram(const std::filesystem::path& dir, const std::optional<std::string>& previous,
                             const std::optional<std::string>& current, std::int32_t turn)
{
    return runProgram(dir, reportFiles(previous, current, turn), turn);
}

// Where the program's run and the model's differ, in words; empty when they
// agree on the ending, the message, the listing, the result file and every
// progress position.
inline std::string differences(const ProgramRun& program, const model::RunOutcome& model)
{
    std::ostringstream out;
    const auto kindName = [](model::RunOutcome::Kind kind) {
        return kind == model::RunOutcome::Kind::listing ? "listing"
               : kind == model::RunOutcome::Kind::error ? "error"
                                                        : "refusal";
    };
    if (program.outcome.kind != model.kind)
        out << "ends in " << kindName(program.outcome.kind) << ", model: " << kindName(model.kind) << "\n";
    if (program.outcome.message != model.message)
        out << "message \"" << program.outcome.message << "\", model: \"" << model.message << "\"\n";
    if (program.outcome.listing != model.listing)
        out << "the listing differs\n";
    const std::optional<std::string> expectedFile =
        model.kind == model::RunOutcome::Kind::listing ? std::optional(model.resultFile()) : std::nullopt;
    if (program.resultFile != expectedFile)
        out << "the result file differs\n";
    if (program.outcome.positions != model.positions) {
        out << "positions:";
        for (const int position : program.outcome.positions)
            out << " " << position;
        out << "\nmodel:    ";
        for (const int position : model.positions)
            out << " " << position;
        out << "\n";
    }
    return out.str();
}

} // namespace varnok::test
