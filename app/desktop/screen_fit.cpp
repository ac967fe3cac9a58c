// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/screen_fit.hpp"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace varnok {
namespace {

// The frame the window manager put around a window; none before it has.
QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window's own frame, or while it has none, that of another window of
// the program on show.
QMargins expectedFrame(const QWidget& window)
{
    if (const QMargins own = frameOf(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible())
            if (const QMargins theirs = frameOf(*other); !theirs.isNull())
                return theirs;
    return {};
}

void fitWithFrame(QWidget& window, const QMargins& frame)
{
    // A window's pos() is where its frame's corner stands, or will stand
    // once the manager has framed it.
    const QRect outer(window.pos(), window.size().grownBy(frame));
    const QRect fitted = fittedOuter(outer, frame, window.minimumSize(), window.screen()->availableGeometry());
    const QSize inner = fitted.size().shrunkBy(frame);
    if (inner != window.size())
        window.resize(inner);
    if (fitted.topLeft() != window.pos())
        window.move(fitted.topLeft());
}

// Fits the window again the first time it shows with a frame of its own,
// then goes.
class FitOnceFramed : public QObject {
public:
    static constexpr const char* name = "fitOnceFramed";

    explicit FitOnceFramed(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(name));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == &window_ && window_.isVisible() &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Expose))
            if (const QMargins frame = frameOf(window_); !frame.isNull()) {
                window_.removeEventFilter(this);
                fitWithFrame(window_, frame);
                deleteLater();
            }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

QRect fittedOuter(const QRect& outer, const QMargins& frame, const QSize& minimum, const QRect& free)
{
    const QSize smallest = minimum.grownBy(frame);
    QRect fitted(outer.topLeft(), outer.size().boundedTo(free.size()).expandedTo(smallest));
    fitted.moveRight(std::min(fitted.right(), free.right()));
    fitted.moveBottom(std::min(fitted.bottom(), free.bottom()));
    fitted.moveLeft(std::max(fitted.left(), free.left()));
    fitted.moveTop(std::max(fitted.top(), free.top()));
    return fitted;
}

void fitToScreen(QWidget& window)
{
    fitWithFrame(window, expectedFrame(window));
    if (frameOf(window).isNull() &&
        !window.findChild<QObject*>(QLatin1String(FitOnceFramed::name), Qt::FindDirectChildrenOnly))
        new FitOnceFramed(window);
}

} // namespace varnok
