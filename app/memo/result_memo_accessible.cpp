// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memo/result_memo_accessible.hpp"

#include "app/memo/result_memo.hpp"

#include <algorithm>

namespace varnok {
namespace {

// Qt asks each installed factory by class name; a null result lets it try further. isWidgetType is
// checked before the cast.
QAccessibleInterface* memoInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultMemo::staticMetaObject.className()) && object && object->isWidgetType())
        return new ResultMemoAccessible(static_cast<ResultMemo*>(object));
    return nullptr;
}

} // namespace

ResultMemoAccessible::ResultMemoAccessible(ResultMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

void ResultMemoAccessible::install()
{
    // The static's initializer runs once, so repeated calls register the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(memoInterface);
        return true;
    }();
    (void)installed;
}

// The cast holds because the constructor accepts nothing but a ResultMemo.
ResultMemo* ResultMemoAccessible::memo() const { return static_cast<ResultMemo*>(widget()); }

void* ResultMemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller casts the void pointer straight back to QAccessibleTextInterface, which need not
    // lie at the same address as this; hence the explicit cast first.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ResultMemoAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ResultMemoAccessible::text(QAccessible::Text kind) const
{
    // The value of the control is its whole text; name, description and the rest come from the
    // base class.
    if (kind == QAccessible::Value)
        return memo()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void ResultMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The memo has at most one selection, number 0. For any other number, or without a selection,
    // both offsets stay 0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    // Both ends need variables of their own: std::minmax returns references, which would dangle if
    // it were given the temporaries.
    const TextPosition anchor = memo()->anchorPosition();
    const TextPosition cursor = memo()->cursorPosition();
    const auto [from, to] = std::minmax(anchor, cursor);
    *startOffset = offsetOf(memo()->wrappedText(), from);
    *endOffset = offsetOf(memo()->wrappedText(), to);
}

int ResultMemoAccessible::selectionCount() const
{
    return memo()->anchorPosition() != memo()->cursorPosition() ? 1 : 0;
}

// There is room for one selection only, so adding one replaces the present one.
void ResultMemoAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void ResultMemoAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection at the cursor, which stays where it is but is scrolled into view.
    if (selectionIndex == 0)
        memo()->select(memo()->cursorPosition(), memo()->cursorPosition());
}

void ResultMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const WrappedText& text = memo()->wrappedText();
    // The start becomes the anchor and the end the cursor, so the view scrolls to the end of the
    // range.
    memo()->select(positionOf(text, startOffset), positionOf(text, endOffset));
}

int ResultMemoAccessible::cursorPosition() const { return offsetOf(memo()->wrappedText(), memo()->cursorPosition()); }

void ResultMemoAccessible::setCursorPosition(int position)
{
    const TextPosition at = positionOf(memo()->wrappedText(), position);
    // Two equal ends place the cursor and drop any selection.
    memo()->select(at, at);
}

QString ResultMemoAccessible::text(int startOffset, int endOffset) const
{
    const WrappedText& text = memo()->wrappedText();
    // A negative start or a reversed range gives an empty text instead of a swapped one.
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    return text.textBetween(positionOf(text, startOffset), positionOf(text, endOffset));
}

int ResultMemoAccessible::characterCount() const
{
    const WrappedText& text = memo()->wrappedText();
    // The offset of the end position is the number of characters before it, that is, all of them.
    return offsetOf(text, text.end());
}

QRect ResultMemoAccessible::characterRect(int offset) const
{
    const QRect local = memo()->characterRect(positionOf(memo()->wrappedText(), offset));
    // The memo answers in viewport coordinates, while accessibility clients expect those of the
    // screen.
    return QRect(memo()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int ResultMemoAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = memo()->viewport()->mapFromGlobal(point);
    // Has to be checked here, since positionAt answers with the nearest position even for points
    // outside.
    if (!memo()->viewport()->rect().contains(local))
        return -1;
    return offsetOf(memo()->wrappedText(), memo()->positionAt(local));
}

void ResultMemoAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // Only the start is brought into view; cursor and selection stay.
    memo()->reveal(positionOf(memo()->wrappedText(), startIndex));
}

QString ResultMemoAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    // One font and colour throughout: no run of its own anywhere.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace varnok
