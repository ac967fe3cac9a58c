// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace varnok::test {

// Writes a report in steps, as a browser saves a page: each piece is
// appended, then the event loop runs for pause, then afterEach is told
// whether the report may have been quiet for the quiet period by then (a
// busy machine may have held the writer back that long between two steps,
// or before the check). A test asserts what only a quiet report may do only
// where it may not have been quiet. Returns when the last piece was written.
inline std::chrono::steady_clock::time_point writeInSteps(const std::filesystem::path& file,
                                                          const std::vector<std::string_view>& pieces,
                                                          std::chrono::milliseconds pause,
                                                          std::chrono::milliseconds quiet,
                                                          const std::function<void(bool mayHaveBeenQuiet)>& afterEach)
{
    using Clock = std::chrono::steady_clock;
    bool mayHaveBeenQuiet = false;
    std::optional<Clock::time_point> lastWrite;
    for (const std::string_view piece : pieces) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::app);
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        }
        const Clock::time_point now = Clock::now();
        if (lastWrite && now - *lastWrite >= quiet)
            mayHaveBeenQuiet = true;
        lastWrite = now;
        QTest::qWait(static_cast<int>(pause.count()));
        if (Clock::now() - *lastWrite >= quiet)
            mayHaveBeenQuiet = true;
        afterEach(mayHaveBeenQuiet);
    }
    return lastWrite.value_or(Clock::now());
}

// The text cut into pieces of size bytes (the last may be shorter).
inline std::vector<std::string_view> piecesOf(std::string_view text, std::size_t size)
{
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < text.size(); at += size)
        pieces.push_back(text.substr(at, size));
    return pieces;
}

} // namespace varnok::test
