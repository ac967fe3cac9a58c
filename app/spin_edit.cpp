/*
 * Keeps a whole number as plain text in a spin box's line edit; that text is the only state, and
 * value() parses it afresh on each call. Keys are screened as they are pressed, and stepping reads
 * through value() and writes through setValue().
 */
#include "app/spin_edit.hpp"

#include "app/qt_text.hpp"
#include "report/whole_number.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <limits>

namespace varnok {
namespace {

bool mayBeTyped(QChar c) { return c.isDigit() || c == u'+' || c == u'-' || QLocale().decimalPoint().contains(c); }

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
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
    // Added in long long so that the sum itself can't overflow: at 2147483647 a step of 1 gives
    // 2147483648, which fails the range check and leaves the text alone.
    const long long next = static_cast<long long>(value()) + steps;
    if (next >= std::numeric_limits<std::int32_t>::min() && next <= std::numeric_limits<std::int32_t>::max())
        setValue(static_cast<std::int32_t>(next));
}

QValidator::State SpinEdit::validate(QString& /*input*/, int& /*position*/) const
{
    return QValidator::Acceptable; // typing is filtered key by key; any text stands
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    // Enter is tested by key because its text is a control character, not a printable one. Arrows,
    // Backspace and Ctrl shortcuts go on to the base class.
    if (enter || (printable && !(event->modifiers() & Qt::ControlModifier) && !mayBeTyped(typed.at(0)))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace varnok
