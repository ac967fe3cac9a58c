// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/command_line.hpp"
#include "app/desktop/app_icon.hpp"
#include "app/desktop/display_check.hpp"
#include "app/main_window/window_start.hpp"
#include "storage/memory_reuse.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <iostream>

// A command (compare, history, --help, --version) runs without a display and
// prints. Otherwise Varnok opens its window on a folder of turn reports: the
// one named on the command line, else the working directory, or from the menu
// launcher the folder chosen last. It offers the reports found there and
// writes its listings beside them. Without a display it says so and ends
// with status 1.
int main(int argc, char** argv)
{
    varnok::keepFreedMemoryForReuse();
    if (const auto status = varnok::runCommandLine(argc, argv))
        return *status;
#if defined(__unix__) && !defined(__APPLE__)
    // Qt would abort on a missing display with its own plugin message.
    if (const auto why = varnok::missingDisplay(std::getenv)) {
        std::cerr << *why << "\n";
        return 1;
    }
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setWindowIcon(varnok::varnokIcon());
    // The window speaks Hungarian, so Qt's own dialogs and buttons do too
    // (where the translations are installed).
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    return varnok::runWindow(QApplication::arguments().mid(1));
}
