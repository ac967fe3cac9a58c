// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/centred_message_box.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace varnok {
namespace {

// Longer stretches than this get a place to wrap.
constexpr qsizetype shortStretch = 30;
constexpr QChar wrapHere(0x200B); // zero-width space

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

} // namespace

QString CentredMessageBox::wrappable(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / shortStretch + 8);
    qsizetype stretch = 0; // characters since the last place a line may break
    for (const QChar c : text) {
        if (stretch >= shortStretch && !c.isSpace() && !isSeparator(c)) {
            result += wrapHere;
            stretch = 0;
        }
        result += c;
        stretch = c.isSpace() ? 0 : stretch + 1;
        if (isSeparator(c)) {
            result += wrapHere;
            stretch = 0;
        }
    }
    return result;
}

void CentredMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(given_);
        return;
    }
    QMessageBox::keyPressEvent(event);
}

CentredMessageBox::CentredMessageBox(Icon icon, const QString& caption, const QString& text, QScreen* screen,
                                     QWidget* parent)
    : QMessageBox(icon, caption, wrappable(text), QMessageBox::Ok, parent), screen_(screen), given_(text)
{
    if (!parent && screen)
        setScreen(screen);
}

void CentredMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event); // gives the box its final size
    if (!screen_)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen_->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace varnok
