// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "party/whereabouts.hpp"

#include <QWidget>

#include <memory>

class QCompleter;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStringListModel;

namespace varnok {

// "Hol van?": for an item typed or chosen among the party's item names (the
// box completes them), every character that holds it now and since when,
// and every character that held it before with the last turn and how many
// ("TARK: utoljára a 12. fordulóban, 3 db"), those holding it first, each
// group in the window's order. It needs every report of every
// character: while the window reads them, a bar shows how far it got and
// "Mégse" stops it; "Újra" reads them again.
class PartyWhereabouts : public QWidget {
    Q_OBJECT
public:
    explicit PartyWhereabouts(QWidget* parent = nullptr);

    QLineEdit* itemEdit;
    QListWidget* answers;
    QLabel* statusLabel;
    QProgressBar* progress;
    QPushButton* cancelButton;
    QPushButton* againButton;

    void showReading();
    void showProgress(int reportsRead, int reportsTotal);
    void showPartyHistory(std::shared_ptr<const PartyHistory> party);
    void showStopped(const QString& status);

    // The answers shown, one a line.
    QStringList answerLines() const;

signals:
    void cancelRequested();
    void readAgainRequested();

private:
    void answer();

    std::shared_ptr<const PartyHistory> party_;
    QStringListModel* names_;
    QCompleter* completer_;
};

} // namespace varnok
