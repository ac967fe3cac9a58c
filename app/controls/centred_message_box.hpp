// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

class QScreen;

namespace varnok {

// A message box with one OK button that stands centred on the given screen.
// It is placed when it is shown, once it has its final size: a place taken
// before that leaves it off centre by the growth.
class CentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text, QScreen* screen,
                      QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QScreen* screen_;
};

} // namespace varnok
