// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_table.hpp"
#include "report/report_folder.hpp"

#include <QObject>

#include <optional>
#include <string>
#include <thread>

namespace varnok {

// Reads a character's history on a thread of its own, so that no window
// waits for it, and hands the table back on the thread that owns the loader.
// Going away stops the reading and waits for the thread to end.
class HistoryLoader : public QObject {
    Q_OBJECT
public:
    explicit HistoryLoader(QObject* parent = nullptr);
    ~HistoryLoader() override;

    // Starts reading; the folder and code are copied, so the thread shares
    // nothing with the window. A reading under way is stopped first and
    // nothing of it is announced: one reading at a time, the latest.
    void start(ReportFolder folder, std::string code);
    // Asks the reading to stop; cancelled() follows.
    void cancel();
    bool running() const { return running_; }

    // The table that finished() announced.
    HistoryTable takeTable();

signals:
    void progressed(int reportsRead, int reportsTotal);
    void finished();
    void cancelled();
    // The folder could not be read at all (a report that cannot be read is
    // a column of the table, not this).
    void failed(const QString& message);

private:
    // What a reading hands back counts only while it is the latest one.
    void deliver(int reading, std::optional<HistoryTable> table);
    void fail(int reading, const QString& message);

    std::optional<HistoryTable> table_;
    bool running_ = false;
    int reading_ = 0;     // the latest reading started
    std::jthread thread_; // last: stopped and joined before the rest goes
};

} // namespace varnok
