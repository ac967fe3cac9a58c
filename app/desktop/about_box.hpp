// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;

namespace varnok {

// "A Varnok névjegye": the program's name and version, what it does, its
// licence, and the versions of Qt and ICU it runs with. One button closes it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* heading;   // "Varnok" and the version
    QLabel* purpose;   // what it does, in a line
    QLabel* licence;   // GPL-3.0-or-later, with a link to the licence's text
    QLabel* libraries; // "Qt 6.4.2, ICU 72.1"
};

// Opens an About box over window, modal to it, deleted once it is closed.
AboutBox* openAboutBox(QWidget* window);

} // namespace varnok
