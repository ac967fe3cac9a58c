// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole party of a large folder: 20 characters of 200 turns each, every
// report about 50 KB (200 MB, generated into a temporary folder and removed
// at the end). Times, each on the clock and in processor time: the list of
// the characters, the party's inventory with every character's latest
// comparison (what the party window's first two tabs need), and reading
// every report for "Hol van?"; then the process's peak memory, all in a
// process of their own after the writing. With a folder given, the reports
// are written there (unless they are there already) and kept, to time the
// commands on them.
#include "bench/report_generator.hpp"
#include "party/party_comparison.hpp"
#include "party/party_csv.hpp"
#include "party/party_inventory.hpp"
#include "party/party_members.hpp"
#include "party/whereabouts.hpp"
#include "storage/memory_reuse.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace varnok::bench {
namespace {

constexpr int characters = 20;
constexpr int turns = 200;
constexpr std::size_t reportBytes = 50 * 1000;

std::string codeOf(int character)
{
    char code[8];
    std::snprintf(code, sizeof code, "P%03d", character);
    return code;
}

void writeFolder(const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    for (int character = 1; character <= characters; ++character)
        for (int turn = 1; turn <= turns; ++turn) {
            const auto path = dir / (codeOf(character) + "_" + std::to_string(turn) + ".htm");
            if (std::filesystem::exists(path))
                continue;
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file << generateReport(ReportShape::ordinary, reportBytes,
                                   static_cast<std::uint32_t>(character * 1000 + turn));
        }
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void timed(const char* what, const std::function<void()>& work)
{
    const auto clockStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    const std::chrono::duration<double> clock = std::chrono::steady_clock::now() - clockStart;
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%-34s %7.3f s  (processor %7.3f s)\n", what, clock.count(), cpu);
}

} // namespace
} // namespace varnok::bench

int main(int argc, char** argv)
{
    using namespace varnok;
    using namespace varnok::bench;
    if (argc < 2) {
        // Written here, measured by a fresh process of this program, as a
        // player's program finds a folder written before it started.
        const auto dir = std::filesystem::temp_directory_path() / "varnok-bench-party";
        timed("writing the reports", [&] {
            writeFolder(dir);
            ::sync(); // so that saving a result file waits for none of them
        });
        std::fflush(stdout);
        const std::string measure = std::string(argv[0]) + " '" + dir.string() + "'";
        const int status = std::system(measure.c_str());
        std::filesystem::remove_all(dir);
        return status == 0 ? 0 : 1;
    }
    keepFreedMemoryForReuse(); // the program's own start-up choice
    const std::filesystem::path dir(argv[1]);
    timed("writing the reports", [&] { writeFolder(dir); });
    const ReportFolder folder(dir);

    std::vector<PartyMember> members;
    std::size_t listBytes = 0;
    timed("list", [&] {
        members = partyMembers(folder);
        listBytes = membersCsv(members).size();
    });
    std::size_t rows = 0;
    int succeeded = 0;
    timed("inventory and latest comparisons", [&] {
        const std::vector<PartyMember> again = partyMembers(folder);
        rows = partyInventory(again).table.rows.size();
        SilentProgress progress;
        for (const PartyMember& member : again)
            succeeded += compareLatestTurns(folder, member, progress).succeeded() ? 1 : 0;
    });
    std::size_t histories = 0;
    timed("every report (Hol van?)", [&] {
        const auto party = buildPartyHistory(members);
        histories = party ? party->histories.size() : 0;
    });
    std::printf("%zu characters (list of %zu bytes), %zu inventory rows, %d comparisons succeeded, %zu histories\n",
                members.size(), listBytes, rows, succeeded, histories);
    std::printf("peak memory %.0f MB\n", peakMegabytes());
    return 0;
}
