// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A plain model of a whole comparison run, written from the program's rules
// and nothing else: the report as saved (UTF-8, a browser's letter case,
// a .html name) and its lines, the refusal of a file that is no
// turn report, the cleaning steps one by one, the section reader, the tally,
// kivon, the sort, the listing and the progress positions. Every lookup goes through the name comparison over the list
// as it stands, with no numbering, index, memo, thread or shortcut. It is slow (lookups are linear, so a report costs
// the square of its lines) and meant for small reports: the tests and a fuzz target hold the program against it.
//
// Without GoogleTest, so that the fuzz target can use it too.
#include <unicode/ucol.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::model {

// How a run ends: its listing (shown and saved), an error (the message the
// error box shows before its period rule), or the plain refusal message.
struct RunOutcome {
    enum class Kind { listing, error, refusal };
    Kind kind = Kind::listing;
    std::vector<std::string> listing; // when listed
    std::string message;              // the error's or the refusal's text
    std::vector<int> positions;       // every progress position set, in order

    // The result file's bytes: every listing line followed by CR LF.
    std::string resultFile() const;
};

// A run for turn N of the reports of turns N-1 and N (their bytes; nothing
// for a report that is missing), each read as saved: UTF-8 in code page 1250,
// a browser's "<br>" in the game's letter case. Texts are code page 1250.
RunOutcome runComparison(const std::optional<std::string>& previous, const std::optional<std::string>& current,
                         int turn, const UCollator& collator);

// A file of a report folder: its name (ASCII) and its bytes.
struct ReportFile {
    std::string name;
    std::string bytes;
};

// The same run on the reports of a folder: turn N's report is the file
// code_N.htm, else code_N.html, each in any letter case.
RunOutcome runComparison(const std::vector<ReportFile>& folder, std::string_view code, int turn,
                         const UCollator& collator);

// One report's end-of-turn inventory ("name=count" lines, sorted), or the
// error message that extracting it ends in.
struct Extraction {
    std::optional<std::vector<std::string>> endInventory;
    std::string message;
};
Extraction extractEndInventory(const std::string& report, const UCollator& collator);

} // namespace varnok::model
