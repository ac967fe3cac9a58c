// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/name_comparison.hpp"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests run on Qt's offscreen platform with the name comparison
// pinned to Hungarian, so that nothing depends on the machine.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    varnok::useComparisonLocale("hu_HU");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
