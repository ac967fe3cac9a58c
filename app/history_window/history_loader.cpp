// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window/history_loader.hpp"

#include "history/turn_history.hpp"

#include <QMetaObject>

namespace varnok {

HistoryLoader::HistoryLoader(QObject* parent) : QObject(parent) {}

HistoryLoader::~HistoryLoader() = default;

void HistoryLoader::start(ReportFolder folder, std::string code)
{
    // The reading under way stops at its next step; it ends before the new
    // one begins, so two never run at once.
    thread_ = std::jthread();
    running_ = true;
    const int reading = ++reading_;
    thread_ = std::jthread([this, reading, folder = std::move(folder), code = std::move(code)](std::stop_token stop) {
        const auto tellProgress = [this, reading](int read, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, reading, read, total] {
                    if (reading == reading_)
                        emit progressed(read, total);
                },
                Qt::QueuedConnection);
        };
        try {
            auto table = buildHistory(folder, code, tellProgress, stop);
            // The table moves to the loader's thread whole; nothing of it stays here.
            QMetaObject::invokeMethod(
                this, [this, reading, table = std::move(table)]() mutable { deliver(reading, std::move(table)); },
                Qt::QueuedConnection);
        } catch (const std::exception& error) {
            const QString message = QString::fromLocal8Bit(error.what());
            QMetaObject::invokeMethod(
                this, [this, reading, message] { fail(reading, message); }, Qt::QueuedConnection);
        }
    });
}

void HistoryLoader::cancel() { thread_.request_stop(); }

HistoryTable HistoryLoader::takeTable()
{
    HistoryTable table = table_ ? std::move(*table_) : HistoryTable{};
    table_.reset();
    return table;
}

void HistoryLoader::fail(int reading, const QString& message)
{
    if (reading != reading_)
        return;
    running_ = false;
    emit failed(message);
}

void HistoryLoader::deliver(int reading, std::optional<HistoryTable> table)
{
    if (reading != reading_)
        return;
    running_ = false;
    table_ = std::move(table);
    if (table_)
        emit finished();
    else
        emit cancelled();
}

} // namespace varnok
