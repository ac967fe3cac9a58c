// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QAction;
class QTextBrowser;

namespace varnok {

// The players' guide in Hungarian ("Súgó"), compiled into the program as a Qt
// resource, so that no installed file can go missing.
inline constexpr char guideResource[] = ":/help/guide.html";

// The guide in a window of its own: read it with the arrows and the page keys,
// follow its contents' links with Tab and Enter; Esc or Ctrl+W closes it.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent = nullptr);

    QTextBrowser* text;
};

// Opens the guide over parent (it closes with parent), or brings the one
// already open over parent to the front.
GuideWindow* showGuide(QWidget* parent);

// "Súgó" with its key F1, added to window so that the key works wherever the
// focus is in it; a context menu can list the same action.
QAction* addGuideAction(QWidget* window);

} // namespace varnok
