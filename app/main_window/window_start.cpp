// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window/window_start.hpp"

#include "app/controls/message_boxes.hpp"
#include "app/controls/qt_text.hpp"
#include "app/desktop/folder_dialog.hpp"
#include "app/desktop/folder_names.hpp"
#include "app/desktop/remembered_settings.hpp"
#include "app/main_window/t_lista.hpp"
#include "report/cp1250.hpp"
#include "report/turn_reports.hpp"

#include <QApplication>
#include <QDir>

#include <string>
#include <system_error>

namespace varnok {
namespace {

using namespace varnok::literals;

enum class FolderState { readable, missing, unreadable };

FolderState folderState(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return FolderState::missing;
    std::filesystem::directory_iterator listing(folder, error);
    return error ? FolderState::unreadable : FolderState::readable;
}

// A report the scan offers: stray names alone (ABCD_1a.htm) are none.
bool holdsReports(const std::filesystem::path& folder)
{
    TStringList lastTurns;
    scanTurnReports(ReportFolder(folder), lastTurns);
    return lastTurns.count() > 0;
}

// A folder named on the command line that is there, readable and holds
// reports; else the plain box says what is wrong with it and the start ends.
std::variant<std::filesystem::path, int> givenFolder(const QString& argument)
{
    const std::filesystem::path folder = folderPath(argument);
    const FolderState state = folderState(folder);
    if (state == FolderState::readable) {
        if (holdsReports(folder))
            return folder;
        MessageBoxes::showPlain(nullptr, TLista::noTurnsIn(folder));
        return 1;
    }
    const std::string_view why =
        state == FolderState::missing ? "Nincs ilyen mappa: "_cp : "A mappa nem olvasható: "_cp;
    MessageBoxes::showPlain(nullptr, std::string(why) + fromQString(QDir::toNativeSeparators(argument)));
    return 1;
}

// The folder chosen last while it is there and holds reports; else the
// folder dialog, until the user chooses one that does or cancels.
std::variant<std::filesystem::path, int> launcherFolder()
{
    if (const QString remembered = rememberedFolder(); !remembered.isEmpty()) {
        const std::filesystem::path folder = folderPath(remembered);
        if (folderState(folder) == FolderState::readable) {
            if (holdsReports(folder))
                return folder;
            MessageBoxes::showPlain(nullptr, TLista::noTurnsIn(folder));
        }
    }
    for (;;) {
        const QString chosen = FolderDialog::choose(nullptr, QDir::homePath());
        if (chosen.isEmpty())
            return 0;
        const std::filesystem::path folder = folderPath(chosen);
        if (holdsReports(folder)) {
            rememberFolder(folderText(folder));
            return folder;
        }
        MessageBoxes::showPlain(nullptr, TLista::noTurnsIn(folder));
    }
}

} // namespace

std::variant<std::filesystem::path, int> windowFolder(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return std::filesystem::path(".");
    if (arguments.front() == QStringLiteral("--launcher"))
        return launcherFolder();
    return givenFolder(arguments.front());
}

int runWindow(const QStringList& arguments)
{
    const auto folder = windowFolder(arguments);
    if (const int* status = std::get_if<int>(&folder))
        return *status;
    TLista Lista(ReportFolder(std::get<std::filesystem::path>(folder)));
    Lista.show();
    return QApplication::exec();
}

} // namespace varnok
