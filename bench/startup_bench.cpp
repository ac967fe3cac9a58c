// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one program start, from main to a shown, ready window on the folder
// given as the argument, and prints the milliseconds.
#include "app/controls/drop_down_list.hpp"
#include "app/desktop/app_icon.hpp"
#include "app/main_window/t_lista.hpp"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer timer;
    timer.start();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s REPORT_FOLDER\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setWindowIcon(varnok::varnokIcon());
    varnok::TLista Lista{varnok::ReportFolder(argv[1])};
    Lista.show();
    QApplication::processEvents();
    std::printf("%.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return Lista.Karszam->count() > 0 ? 0 : 1;
}
