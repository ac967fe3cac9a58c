// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace varnok {

// A spin edit without limits whose value is its text read as a whole number,
// or 0 when the text is none. Up and down (buttons, keys, wheel) add and
// subtract 1 from that value. Only ASCII digits, "+", "-" and the locale's
// decimal separator get in, typed or pasted alike: a keystroke or a paste
// that holds anything else is refused with a beep and the text stays; Enter
// beeps too. textChanged() is
// raised on every change of the text, never when the same text is set again.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    QString text() const;
    std::int32_t value() const;
    void setValue(std::int32_t value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

signals:
    void textChanged();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text as the last change left it, which validate() compares an edit with.
    QString acceptedText_;
};

} // namespace varnok
