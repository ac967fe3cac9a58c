// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pages saved by a real browser: Debian's chromium writes what its
// "--dump-dom" makes of a page as a browser's whole-page save does (UTF-8,
// tags in small letters, "<br>"; scripts/browser-save.sh). The examples and
// generated reports of every shape, saved so, give the listing of the pages
// the game sent. Skipped where chromium is not installed; the everyday tests
// do not need it.
#include "bench/report_generator.hpp"
#include "compare/comparison_run.hpp"
#include "report/error.hpp"
#include "support/fake_window.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace varnok {
namespace {

struct Listing {
    std::vector<std::string> memo;
    std::string resultFile;
    std::string error;
};

Listing listingOf(const std::filesystem::path& folder, const std::string& code, int turn)
{
    test::FakeWindow window;
    Listing listing;
    try {
        window.run(ReportFolder(folder), code, std::to_string(turn));
    } catch (const Error& error) {
        listing.error = error.message() + " @ " + error.file();
    }
    listing.memo = window.memo;
    const auto result = folder / (code + "_" + std::to_string(turn - 1) + "-" + std::to_string(turn) + ".txt");
    if (std::filesystem::exists(result))
        listing.resultFile = test::readFile(result);
    return listing;
}

TEST(BrowserSavedReports, ListAsThePagesTheGameSent)
{
#ifdef _WIN32
    GTEST_SKIP() << "the browser check runs on Linux";
#else
    if (std::system("command -v chromium > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "chromium is not installed (apt-get install chromium)";

    struct Pair {
        std::string code;
        int turn;
        std::string previous;
        std::string current;
    };
    std::vector<Pair> pairs;
    for (const auto& [code, turn] : {std::pair<std::string, int>{"TARK", 13}, {"TARK", 12}, {"ZSUZ", 5}}) {
        const auto example = [&](int number) {
            return test::readFile(std::filesystem::path(VARNOK_EXAMPLES_DIR) /
                                  (code + "_" + std::to_string(number) + ".htm"));
        };
        pairs.push_back({code, turn, example(turn - 1), example(turn)});
    }
    using bench::ReportShape;
    int shapeNumber = 0;
    for (const auto shape :
         {ReportShape::ordinary, ReportShape::oneLine, ReportShape::manyNames, ReportShape::manyRepeats}) {
        for (std::uint32_t seed = 1; seed <= 5; seed += 2)
            pairs.push_back({"GEN" + std::to_string(shapeNumber), static_cast<int>(seed + 1),
                             bench::generateReport(shape, 12'000, seed),
                             bench::generateReport(shape, 12'000, seed + 1)});
        ++shapeNumber;
    }

    // The game's files in one folder, the browser's saves of them in another.
    test::TempDir sent;
    test::TempDir saved;
    for (const Pair& pair : pairs) {
        sent.write(pair.code + "_" + std::to_string(pair.turn - 1) + ".htm", pair.previous);
        sent.write(pair.code + "_" + std::to_string(pair.turn) + ".htm", pair.current);
    }
    const std::string command =
        std::string(VARNOK_BROWSER_SAVE) + " '" + sent.path().string() + "' '" + saved.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const Pair& pair : pairs) {
        const Listing game = listingOf(sent.path(), pair.code, pair.turn);
        const Listing browser = listingOf(saved.path(), pair.code, pair.turn);
        ASSERT_TRUE(game.error.empty()) << pair.code << ": " << game.error;
        EXPECT_NE(test::readFile(saved.path() / (pair.code + "_" + std::to_string(pair.turn) + ".htm")).find("<html>"),
                  std::string::npos)
            << pair.code << ": not the browser's save";
        EXPECT_EQ(browser.error, "") << pair.code;
        EXPECT_EQ(browser.memo, game.memo) << pair.code;
        EXPECT_EQ(browser.resultFile, game.resultFile) << pair.code;
    }
#endif
}

} // namespace
} // namespace varnok
