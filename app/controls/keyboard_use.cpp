// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/keyboard_use.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace varnok {
namespace {

bool opensContextMenu(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && held == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

// The last key released, as the platform sent it.
struct Release {
    int key = Qt::Key_unknown;
    quint64 time = 0;
};
Release lastRelease;

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The context menu of widget, as the platform opens it from the keyboard: at
// the widget's text cursor or current item, else its middle. It goes to the
// widget's parents when the widget has none of its own.
void openContextMenu(QWidget& widget, Qt::KeyboardModifiers modifiers)
{
    QPoint at = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // Text edits and item views answer in their view's coordinates.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&widget))
        at = area->viewport()->mapTo(&widget, at);
    const QPoint inside(std::clamp(at.x(), 0, std::max(0, widget.width() - 1)),
                        std::clamp(at.y(), 0, std::max(0, widget.height() - 1)));
    QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, widget.mapToGlobal(inside), modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

class KeyboardConventions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto& widget = *static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::FocusIn:
            // Set before the control paints itself as focused.
            widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (opensContextMenu(key) && !QApplication::activePopupWidget()) {
                QWidget* focused = QApplication::focusWidget();
                openContextMenu(focused ? *focused : widget, key.modifiers());
                return true;
            }
            return isEnter(key) && isKeyRepeat(key) && qobject_cast<QDialog*>(widget.window());
        }
        case QEvent::KeyRelease:
            if (event->spontaneous()) {
                const auto& key = *static_cast<QKeyEvent*>(event);
                lastRelease = {key.key(), key.timestamp()};
            }
            return false;
        case QEvent::ContextMenu:
            return event->spontaneous() &&
                   static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        default:
            return false;
        }
    }
};

} // namespace

bool isKeyRepeat(const QKeyEvent& press)
{
    // A time of 0 is none: events made up (by tests, say) carry no time.
    return press.isAutoRepeat() || (press.spontaneous() && press.timestamp() != 0 && press.key() == lastRelease.key &&
                                    press.timestamp() == lastRelease.time);
}

void useKeyboardConventions()
{
    static const QString name = QStringLiteral("keyboardConventions");
    auto* application = QCoreApplication::instance();
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* conventions = new KeyboardConventions(application);
    conventions->setObjectName(name);
    application->installEventFilter(conventions);
}

} // namespace varnok
