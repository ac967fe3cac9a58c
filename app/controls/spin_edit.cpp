// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/spin_edit.hpp"

#include "app/controls/qt_text.hpp"
#include "report/whole_number.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace varnok {
namespace {

// ASCII digits only: other scripts' digits are no number the turn box reads.
bool mayBeEntered(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || QLocale().decimalPoint().contains(c);
}

// What an edit put in: the new text less the prefix and suffix it shares
// with the text before the edit.
QStringView inserted(QStringView before, QStringView after)
{
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shortest && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shortest - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return after.mid(prefix, after.size() - prefix - suffix);
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QStringLiteral("0"));
    acceptedText_ = lineEdit()->text();
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        acceptedText_ = text;
        emit textChanged();
    });
    connect(lineEdit(), &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

QString SpinEdit::text() const { return lineEdit()->text(); }

std::int32_t SpinEdit::value() const { return readWholeNumber(fromQString(text())).value_or(0); }

void SpinEdit::setValue(std::int32_t value)
{
    const QString written = QString::number(value);
    if (written != text())
        lineEdit()->setText(written);
}

void SpinEdit::stepBy(int steps)
{
    const long long next = static_cast<long long>(value()) + steps;
    if (next >= std::numeric_limits<std::int32_t>::min() && next <= std::numeric_limits<std::int32_t>::max())
        setValue(static_cast<std::int32_t>(next));
}

QValidator::State SpinEdit::validate(QString& input, int& /*position*/) const
{
    // Only what the user puts in is judged, so a text set by the program stands.
    const QStringView added = inserted(acceptedText_, input);
    return std::all_of(added.begin(), added.end(), mayBeEntered) ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Typed and pasted characters are judged alike by validate().
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace varnok
