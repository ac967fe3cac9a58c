// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/message_boxes.hpp"

#include "app/controls/centred_message_box.hpp"
#include "app/controls/qt_text.hpp"
#include "report/error.hpp"

#include <QApplication>
#include <QScreen>

namespace varnok {
namespace {

// Turns code page 1250 text into message boxes, or hands it to a test hook. Both showPlain and
// showError end in show(), which asks for the hook first, so no window is made while one is set.
// The hook is shared by the whole process and stays until setTestHook replaces it; an empty one
// brings the boxes back.
MessageBoxes::Hook& testHook()
{
    static MessageBoxes::Hook hook;
    return hook;
}

} // namespace

void MessageBoxes::setTestHook(Hook hook) { testHook() = std::move(hook); }

void MessageBoxes::showPlain(QWidget* parent, std::string_view cp1250Text)
{
    show(parent, Kind::plain, toQString(cp1250Text));
}

void MessageBoxes::showError(QWidget* parent, std::string_view cp1250Message)
{
    showError(parent, cp1250Message, {}, 0);
}

void MessageBoxes::showError(QWidget* parent, std::string_view cp1250Message, std::string_view cp1250File, int line,
                             std::string_view cp1250Detail)
{
    show(parent, Kind::error, errorText(cp1250Message, cp1250File, line, cp1250Detail));
}

QString MessageBoxes::errorText(std::string_view cp1250Message, std::string_view cp1250File, int line,
                                std::string_view cp1250Detail)
{
    // Only the message goes through errorBoxText; file and detail are added as they come.
    QString text = toQString(errorBoxText(cp1250Message));
    if (!cp1250File.empty()) {
        text += QStringLiteral("\nFájl: ") + toQString(cp1250File);
        if (line > 0)
            text += QStringLiteral(", %1. sor").arg(line);
        if (!cp1250Detail.empty())
            text += QStringLiteral(" – ") + toQString(cp1250Detail);
    } else if (!cp1250Detail.empty()) {
        text += QLatin1Char('\n') + toQString(cp1250Detail);
    }
    return text;
}

void MessageBoxes::show(QWidget* parent, Kind kind, const QString& text)
{
    if (testHook()) {
        testHook()(kind, text);
        return;
    }
    // Both boxes stand centred on the screen that holds the window; the plain
    // box has no parent, as the platform's plain message box has no owner.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    CentredMessageBox box(kind == Kind::error ? QMessageBox::Critical : QMessageBox::NoIcon,
                          QApplication::applicationName(), text, screen, kind == Kind::error ? parent : nullptr);
    // Runs its own event loop, so the caller waits here until the box is closed.
    box.exec();
}

} // namespace varnok
