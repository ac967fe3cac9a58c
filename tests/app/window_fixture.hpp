// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/controls/message_boxes.hpp"
#include "app/controls/qt_text.hpp"
#include "app/desktop/settled_reports.hpp"
#include "app/main_window/t_lista.hpp"
#include "support/temp_dir.hpp"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Lets test failures print QStrings readably.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace varnok::test {

// A report folder in a temporary directory, the real TLista on it, and the
// message boxes it would have shown; the user's settings in a temporary
// directory of their own.
class WindowTest : public testing::Test {
protected:
    static constexpr std::string_view moneyOnly = "P\xE9nz:1 arany\r\n"; // "Pénz:" in code page 1250
    using Shown = std::pair<MessageBoxes::Kind, QString>;
    // The reports' quiet period of the windows a test opens: short, so that
    // the tests that follow the folder do not wait a second at each change.
    static constexpr SettledReports::Milliseconds quietPeriod{100};

    TempDir dir;
    TempDir settingsDir; // the user's settings, kept from test to test nowhere
    std::vector<Shown> shown;
    std::unique_ptr<TLista> window;

    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settingsDir.path().string()));
        MessageBoxes::setTestHook(
            [this](MessageBoxes::Kind kind, const QString& text) { shown.emplace_back(kind, text); });
        SettledReports::setQuietPeriod(quietPeriod);
    }
    void TearDown() override
    {
        SettledReports::setQuietPeriod(SettledReports::defaultQuietPeriod);
        MessageBoxes::setTestHook({});
    }

    // Reports of the names given; by default each a turn report that holds
    // its money only, so that two of them list "Nincs változás!".
    void writeReports(std::initializer_list<const char*> names, std::string_view content = moneyOnly)
    {
        for (const char* name : names)
            dir.write(name, content);
    }

    TLista& open()
    {
        window = std::make_unique<TLista>(ReportFolder(dir.path()));
        window->show();
        return *window;
    }

    static Shown plain(const char* utf8) { return {MessageBoxes::Kind::plain, QString::fromUtf8(utf8)}; }
    static Shown error(const char* utf8) { return {MessageBoxes::Kind::error, QString::fromUtf8(utf8)}; }
    // The plain box's words for a folder named or chosen that holds no report.
    static Shown noTurnsIn(const std::filesystem::path& folder)
    {
        return {MessageBoxes::Kind::plain, toQString(TLista::noTurnsIn(folder))};
    }
};

} // namespace varnok::test
