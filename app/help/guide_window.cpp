// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/guide_window.hpp"

#include "app/desktop/owned_windows.hpp"
#include "app/desktop/screen_fit.hpp"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace varnok {
namespace {

// About 75 characters a line and a screenful of text; smaller screens shrink it.
constexpr QSize guideSize(660, 720);

} // namespace

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Sugo"));
    setWindowTitle(QStringLiteral("Varnok – Súgó"));
    setAttribute(Qt::WA_DeleteOnClose);

    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("guideText"));
    text->setAccessibleName(QStringLiteral("Súgó"));
    text->setOpenExternalLinks(true);
    // A caret, as in a browser's caret mode: the keys move through the text
    // (Ctrl+Home, Ctrl+End too), select it and copy it, and a screen reader
    // follows.
    text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    text->setSource(QUrl(QStringLiteral("qrc") + QLatin1String(guideResource)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);

    addClosingKeys(*this);

    resize(guideSize);
    fitToScreen(*this);
    text->setFocus();
}

GuideWindow* showGuide(QWidget* parent)
{
    GuideWindow* guide = parent ? parent->findChild<GuideWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!guide)
        guide = new GuideWindow(parent);
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}

QAction* addGuideAction(QWidget* window)
{
    auto* action = new QAction(QStringLiteral("Súgó"), window);
    action->setShortcut(QKeySequence::HelpContents); // F1 on Linux and Windows
    QObject::connect(action, &QAction::triggered, window, [window] { showGuide(window); });
    window->addAction(action);
    return action;
}

} // namespace varnok
