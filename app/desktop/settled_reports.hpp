// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>

namespace varnok {

// A file as a report's writer leaves it: whether it is there, its size and
// the time it was last written. Two stamps that differ mean the file changed.
struct FileStamp {
    bool present = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};

    static FileStamp of(const std::filesystem::path& file);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Tells when the reports of a folder (its entries named *.htm or *.html, in
// any letter case) have changed and settled: a report added, written in
// place, renamed or removed is told only once no report of the folder has
// changed its size or time of writing for the quiet period, so that a report
// a browser is still saving is never taken for a finished one. A burst of
// changes is told once; a change undone within the quiet period is not told.
class SettledReports : public QObject {
    Q_OBJECT
public:
    using Milliseconds = std::chrono::milliseconds;
    static constexpr Milliseconds defaultQuietPeriod{1000};

    // The quiet period of the watches made from now on (tests make it short).
    static Milliseconds quietPeriod();
    static void setQuietPeriod(Milliseconds period);

    explicit SettledReports(QObject* parent = nullptr);

    // Watches this folder instead of the one watched so far; its reports as
    // they are now count as told.
    void watch(const std::filesystem::path& folder);
    void stop();

signals:
    // The folder's reports differ from the ones last told, and have been
    // quiet for the quiet period.
    void settled();

private:
    using Snapshot = std::map<std::filesystem::path, FileStamp>;
    Snapshot takeSnapshot() const;
    void noticeChange();
    void checkQuiet();
    void watchFiles(const Snapshot& reports);

    QFileSystemWatcher watcher_;
    QTimer quiet_;
    std::filesystem::path folder_;
    Snapshot told_;    // the reports as last told (or as watch found them)
    Snapshot pending_; // the reports as the running quiet period began
};

} // namespace varnok
