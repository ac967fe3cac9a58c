// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/controls/save_dialogs.hpp"
#include "app/history_window/history_loader.hpp"
#include "app/history_window/history_window.hpp"
#include "app/window_fixture.hpp"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <functional>

namespace varnok::test {

// How long a test waits for the history to read or follow its reports: far
// above what that takes even in a sanitizer build on a busy machine, as a
// wait that ends early costs nothing.
constexpr int waitMilliseconds = 120'000;

// Waits until done, at most limit.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(waitMilliseconds))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The history window opened from the main window over report files.
class HistoryWindowTest : public WindowTest {
protected:
    HistoryWindow* history = nullptr;

    void TearDown() override
    {
        SaveDialogs::setTestHook(SaveDialogs::Hook());
        WindowTest::TearDown();
    }

    void copyExamples()
    {
        for (const auto& entry : std::filesystem::directory_iterator(VARNOK_EXAMPLES_DIR))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    }

    // Opens the main window, presses "Történet…" and waits for the table.
    HistoryWindow& openHistory()
    {
        TLista& lista = open();
        QTest::mouseClick(lista.historyButton, Qt::LeftButton);
        history = lista.findChild<HistoryWindow*>();
        EXPECT_NE(history, nullptr);
        EXPECT_TRUE(waitUntil([this] { return !history->loader().running(); }));
        return *history;
    }

    // What the view shows, by its rows and columns.
    QAbstractItemModel& view() const { return *history->tableView->model(); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return view().index(row, column).data(role);
    }
    QStringList headings() const
    {
        QStringList texts;
        for (int column = 0; column < view().columnCount(); ++column)
            texts << view().headerData(column, Qt::Horizontal).toString();
        return texts;
    }
    QStringList names() const
    {
        QStringList texts;
        for (int row = 0; row < view().rowCount(); ++row)
            texts << cell(row, 0).toString();
        return texts;
    }
    int rowNamed(const QString& name) const { return static_cast<int>(names().indexOf(name)); }
};

} // namespace varnok::test
