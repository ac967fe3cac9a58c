// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/keyboard_use.hpp"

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

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The context menu of widget, as the platform opens it from the keyboard: at
// the widget's text cursor, or its middle. It goes to the widget's parents
// when the widget has none of its own.
void openContextMenu(QWidget& widget, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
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
            return isEnter(key) && key.isAutoRepeat() && qobject_cast<QDialog*>(widget.window());
        }
        case QEvent::ContextMenu:
            return event->spontaneous() &&
                   static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        default:
            return false;
        }
    }
};

} // namespace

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
