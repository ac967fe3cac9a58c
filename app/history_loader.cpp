/*
 * Builds a history table on a worker thread and reports back on the thread the loader lives in.
 * The worker touches no member of the loader: progress, result and error are all posted as queued
 * calls, so running_ and table_ need no lock. A result is kept in table_ until takeTable moves it
 * out.
 */
#include "app/history_loader.hpp"

#include "history/turn_history.hpp"

#include <QMetaObject>

namespace varnok {

HistoryLoader::HistoryLoader(QObject* parent) : QObject(parent) {}

HistoryLoader::~HistoryLoader() = default;

void HistoryLoader::start(ReportFolder folder, std::string code)
{
    running_ = true;
    // The worker owns its folder and code, so the caller's may go away. Assigning a new jthread
    // first asks the previous one to stop and waits for it.
    thread_ = std::jthread([this, folder = std::move(folder), code = std::move(code)](std::stop_token stop) {
        const auto tellProgress = [this](int read, int total) {
            QMetaObject::invokeMethod(
                this, [this, read, total] { emit progressed(read, total); }, Qt::QueuedConnection);
        };
        try {
            auto table = buildHistory(folder, code, tellProgress, stop);
            // The table moves to the loader's thread whole; nothing of it stays here.
            QMetaObject::invokeMethod(
                this, [this, table = std::move(table)]() mutable { deliver(std::move(table)); },
                Qt::QueuedConnection);
        } catch (const std::exception& error) {
            // The text is copied here, because error does not outlive the handler.
            const QString message = QString::fromLocal8Bit(error.what());
            QMetaObject::invokeMethod(this, [this, message] { fail(message); }, Qt::QueuedConnection);
        }
    });
}

// Only asks: the worker may still run for a while, and the outcome arrives later as a signal.
void HistoryLoader::cancel() { thread_.request_stop(); }

HistoryTable HistoryLoader::takeTable()
{
    // The table can be taken once; a second call gets an empty one.
    HistoryTable table = table_ ? std::move(*table_) : HistoryTable{};
    table_.reset();
    return table;
}

void HistoryLoader::fail(const QString& message)
{
    running_ = false;
    emit failed(message);
}

void HistoryLoader::deliver(std::optional<HistoryTable> table)
{
    running_ = false;
    // Stored before finished is emitted, as a slot connected to it may call takeTable at once.
    table_ = std::move(table);
    if (table_)
        emit finished();
    else
        emit cancelled();
}

} // namespace varnok
