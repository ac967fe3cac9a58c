// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/settled_reports.hpp"

#include "app/desktop/folder_names.hpp"

#include <algorithm>
#include <system_error>

namespace varnok {
namespace {

SettledReports::Milliseconds configuredQuietPeriod = SettledReports::defaultQuietPeriod;

bool isReportName(const std::filesystem::path& name)
{
    std::string extension = name.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return extension == ".htm" || extension == ".html";
}

} // namespace

FileStamp FileStamp::of(const std::filesystem::path& file)
{
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error)
        return {};
    stamp.written = std::filesystem::last_write_time(file, error);
    if (error)
        return {};
    stamp.present = true;
    return stamp;
}

SettledReports::Milliseconds SettledReports::quietPeriod() { return configuredQuietPeriod; }

void SettledReports::setQuietPeriod(Milliseconds period) { configuredQuietPeriod = period; }

SettledReports::SettledReports(QObject* parent) : QObject(parent)
{
    quiet_.setSingleShot(true);
    quiet_.setTimerType(Qt::PreciseTimer); // never early, as a coarse timer may be
    quiet_.setInterval(quietPeriod());
    // The folder's watch sees entries added, renamed and removed; the files'
    // watch sees a report written in place. Either starts a quiet period,
    // and the period's end looks at the reports themselves, so a change no
    // watch reported within it is seen too.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SettledReports::noticeChange);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SettledReports::noticeChange);
    connect(&quiet_, &QTimer::timeout, this, &SettledReports::checkQuiet);
}

void SettledReports::watch(const std::filesystem::path& folder)
{
    stop();
    folder_ = folder;
    watcher_.addPath(nativePath(folder));
    told_ = takeSnapshot();
    watchFiles(told_);
}

void SettledReports::stop()
{
    quiet_.stop();
    folder_.clear();
    told_.clear();
    pending_.clear();
    if (const QStringList watched = watcher_.directories() + watcher_.files(); !watched.isEmpty())
        watcher_.removePaths(watched);
}

SettledReports::Snapshot SettledReports::takeSnapshot() const
{
    Snapshot reports;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error))
        if (isReportName(entry->path().filename()))
            reports.emplace(entry->path(), FileStamp::of(entry->path()));
    return reports;
}

void SettledReports::noticeChange()
{
    if (folder_.empty() || quiet_.isActive())
        return; // the running period's end looks again
    pending_ = takeSnapshot();
    quiet_.start();
}

void SettledReports::checkQuiet()
{
    Snapshot now = takeSnapshot();
    watchFiles(now);
    if (now != pending_) {
        // Still being written: wait for a whole quiet period from here.
        pending_ = std::move(now);
        quiet_.start();
        return;
    }
    if (now == told_)
        return;
    told_ = std::move(now);
    emit settled();
}

void SettledReports::watchFiles(const Snapshot& reports)
{
    // Only the difference, so that no file goes unwatched for a moment.
    QStringList files;
    for (const auto& [file, stamp] : reports)
        if (stamp.present)
            files.append(nativePath(file));
    QStringList gone;
    for (const QString& watched : watcher_.files())
        if (!files.removeOne(watched))
            gone.append(watched);
    if (!gone.isEmpty())
        watcher_.removePaths(gone);
    if (!files.isEmpty())
        watcher_.addPaths(files);
}

} // namespace varnok
