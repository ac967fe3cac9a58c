// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

class QScreen;

namespace varnok {

// A message box with one OK button that stands centred on the given screen.
// It is placed when it is shown, once it has its final size: a place taken
// before that leaves it off centre by the growth. A long word (a path, a long
// name) wraps after its folder separators, or anywhere when it has none, so
// that the box shows it whole instead of cutting it at its edge; Ctrl+C
// copies the text as given.
class CentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text, QScreen* screen,
                      QWidget* parent = nullptr);

    // text with a zero-width space where a word longer than a short line may
    // wrap: after each "/" and "\\", and within a longer stretch without them.
    static QString wrappable(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScreen* screen_;
    QString given_;
};

} // namespace varnok
