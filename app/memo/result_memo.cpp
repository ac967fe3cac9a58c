// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memo/result_memo.hpp"

#include <QAccessible>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QtMath>

#include <algorithm>

namespace varnok {
namespace {

// The blank around the text, as a plain text edit's document leaves.
constexpr int margin = 4;

// Backspace, also with Shift, by its key: not every platform binds it as a standard key.
bool isBackspace(const QKeyEvent* event)
{
    // Ctrl, Alt and Meta survive the mask and make this false, so Ctrl+Backspace is left to the
    // word-deleting entry of keyCommands.
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

} // namespace

// QKeyEvent::matches compares a key press with the platform's bindings for the standard key, so no
// key codes stand here. select tells whether the anchor stays behind.
struct ResultMemo::KeyMove {
    QKeySequence::StandardKey key;
    Move move;
    bool select;
};

// run takes no arguments and returns nothing, so that keyPressEvent can call every entry alike
// through the member pointer.
struct ResultMemo::KeyCommand {
    QKeySequence::StandardKey key;
    void (ResultMemo::*run)();
};

// Each Move stands twice, once collapsing the selection and once extending it. The line keys work
// on wrapped rows: the start of the line is the start of the row the cursor is in, not of the
// whole text line.
const ResultMemo::KeyMove ResultMemo::keyMoves[] = {
    {QKeySequence::MoveToNextChar, Move::nextCharacter, false},
    {QKeySequence::SelectNextChar, Move::nextCharacter, true},
    {QKeySequence::MoveToPreviousChar, Move::previousCharacter, false},
    {QKeySequence::SelectPreviousChar, Move::previousCharacter, true},
    {QKeySequence::MoveToNextWord, Move::nextWord, false},
    {QKeySequence::SelectNextWord, Move::nextWord, true},
    {QKeySequence::MoveToPreviousWord, Move::previousWord, false},
    {QKeySequence::SelectPreviousWord, Move::previousWord, true},
    {QKeySequence::MoveToNextLine, Move::nextRow, false},
    {QKeySequence::SelectNextLine, Move::nextRow, true},
    {QKeySequence::MoveToPreviousLine, Move::previousRow, false},
    {QKeySequence::SelectPreviousLine, Move::previousRow, true},
    {QKeySequence::MoveToNextPage, Move::nextPage, false},
    {QKeySequence::SelectNextPage, Move::nextPage, true},
    {QKeySequence::MoveToPreviousPage, Move::previousPage, false},
    {QKeySequence::SelectPreviousPage, Move::previousPage, true},
    {QKeySequence::MoveToStartOfLine, Move::rowStart, false},
    {QKeySequence::SelectStartOfLine, Move::rowStart, true},
    {QKeySequence::MoveToEndOfLine, Move::rowEnd, false},
    {QKeySequence::SelectEndOfLine, Move::rowEnd, true},
    {QKeySequence::MoveToStartOfDocument, Move::textStart, false},
    {QKeySequence::SelectStartOfDocument, Move::textStart, true},
    {QKeySequence::MoveToEndOfDocument, Move::textEnd, false},
    {QKeySequence::SelectEndOfDocument, Move::textEnd, true},
};

const ResultMemo::KeyCommand ResultMemo::keyCommands[] = {
    {QKeySequence::SelectAll, &ResultMemo::selectAll},
    {QKeySequence::Undo, &ResultMemo::undo},
    {QKeySequence::Redo, &ResultMemo::redo},
    {QKeySequence::Copy, &ResultMemo::copy},
    {QKeySequence::Cut, &ResultMemo::cut},
    {QKeySequence::Paste, &ResultMemo::paste},
    {QKeySequence::Delete, &ResultMemo::removeForwards},
    {QKeySequence::DeleteStartOfWord, &ResultMemo::removeWordBackwards},
    {QKeySequence::DeleteEndOfWord, &ResultMemo::removeWordForwards},
    {QKeySequence::InsertParagraphSeparator, &ResultMemo::newLine},
    {QKeySequence::InsertLineSeparator, &ResultMemo::newLine},
};

// The vertical bar always shows, so the width available for wrapping does not depend on how many
// rows the text takes. The fill with the Base colour is needed because paintEvent draws only
// selection, characters and caret. relayout comes last: it replaces the initial character sizes of
// 1 with measured ones and gives the bar its first range.
ResultMemo::ResultMemo(QWidget* parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    relayout();
}

void ResultMemo::setPlainText(const QString& text)
{
    // The old text is fetched before it is overwritten, and only when a screen reader listens,
    // since it may be megabytes long.
    const QString old = QAccessible::isActive() ? text_.text() : QString();
    text_.setText(text);
    showNewText();
    announceReplaced(0, old, text);
}

void ResultMemo::setLines(std::vector<QString> lines)
{
    const QString old = QAccessible::isActive() ? text_.text() : QString();
    text_.setLines(std::move(lines));
    showNewText();
    // announceReplaced makes the same check, but its argument would already have cost the whole
    // joined text by then.
    if (QAccessible::isActive())
        announceReplaced(0, old, text_.text());
}

void ResultMemo::showNewText()
{
    // The recorded edits refer to positions in the former text and could not be undone in the new
    // one.
    history_.clear();
    cursor_ = anchor_ = {};
    wantedColumn_ = 0;
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    // Needed on its own: setting the bar to 0 when it already stands at 0 scrolls nothing and so
    // repaints nothing.
    viewport()->update();
}

QString ResultMemo::toPlainText() const { return text_.text(); }

QString ResultMemo::selectedText() const { return text_.textBetween(anchor_, cursor_); }

// The scroll bar counts rows, not pixels, so its value is the row index itself.
int ResultMemo::firstVisibleRow() const { return verticalScrollBar()->value(); }

// Sets both ends directly instead of through placeCursor, which would scroll the view down to the
// end of the text.
void ResultMemo::selectAll()
{
    anchor_ = {};
    cursor_ = text_.end();
    publishSelection();
    viewport()->update();
    announceCursor();
}

void ResultMemo::select(TextPosition anchor, TextPosition cursor)
{
    // The line is checked first, because the column can only be clamped against a line that
    // exists. With the text "ab\ncd", {5, 0} becomes the end {1, 2}, {0, 9} becomes {0, 2} and
    // {-1, 1} becomes {0, 1}.
    const auto clamped = [this](TextPosition position) {
        if (position.line >= text_.lineCount())
            return text_.end();
        position.line = std::max(position.line, 0);
        position.column = std::clamp(position.column, 0, static_cast<int>(text_.line(position.line).size()));
        return position;
    };
    // The anchor must be set before placeCursor, which publishes and announces the selection
    // between the two.
    anchor_ = clamped(anchor);
    placeCursor(clamped(cursor), true);
}

// A row already in view causes no scrolling. Any other goes to the top of the view, or as near to
// it as the scroll bar's maximum allows at the end of the text.
void ResultMemo::reveal(TextPosition position)
{
    const int row = text_.rowOf(position);
    if (row < firstVisibleRow() || row >= firstVisibleRow() + visibleRows())
        verticalScrollBar()->setValue(row);
}

void ResultMemo::announceCursor()
{
    if (!QAccessible::isActive())
        return;
    // The event gets its range in text order, while the cursor position tells which end moves:
    // selecting backwards from offset 10 to 4 reports 4 to 10 with the cursor at 4.
    const auto [from, to] = std::minmax(anchor_, cursor_);
    QAccessibleTextSelectionEvent selection(this, offsetOf(text_, from), offsetOf(text_, to));
    selection.setCursorPosition(offsetOf(text_, cursor_));
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent moved(this, offsetOf(text_, cursor_));
    QAccessible::updateAccessibility(&moved);
}

// Chooses the event by what is empty: typing "ab" over a selected "xyz" is an update, typing it at
// a bare cursor an insertion, and deleting "xyz" a removal. Call it after the edit, with texts and
// offset gathered before.
void ResultMemo::announceReplaced(int offset, const QString& removed, const QString& inserted)
{
    if (!QAccessible::isActive() || (removed.isEmpty() && inserted.isEmpty()))
        return; // nothing changed: nothing to tell
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, offset, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, offset, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, offset, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void ResultMemo::copy()
{
    // Without a selection the clipboard keeps what it holds.
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ResultMemo::cut()
{
    copy();
    removeSelection();
}

void ResultMemo::paste()
{
    QString pasted = QGuiApplication::clipboard()->text();
    // The pair has to be replaced before the single "\r"; the other way round "a\r\nb" would
    // become "a\n\nb", with an empty line between.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (!pasted.isEmpty())
        insertText(pasted);
}

bool ResultMemo::event(QEvent* event)
{
    // The view covers all but the frame: the focus is drawn on the frame, as
    // the style draws the focus of the window's other controls.
    if (event->type() == QEvent::Paint) {
        // The base class paints the frame first, as the focus would otherwise be drawn under it.
        // Paint events of the viewport do not come this way but reach paintEvent.
        QAbstractScrollArea::event(event);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.backgroundColor = palette().color(QPalette::Window);
            QPainter painter(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
        return true;
    }
    // Keys the memo uses are its own, not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press, which
        // keyPressEvent then handles, instead of triggering a shortcut.
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool ResultMemo::isTyping(const QKeyEvent* event) const
{
    // As Qt's own text edits judge: Ctrl (with or without Shift) makes a
    // shortcut, while Ctrl+Alt is AltGr on Windows and types.
    const QString typed = event->text();
    const Qt::KeyboardModifiers held = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Empty text must be refused here, since all_of holds for an empty range and a bare Shift
    // would count as typing.
    if (typed.isEmpty() || held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // Control characters such as Tab, Escape and Return fail this test. Surrogates are let through
    // because a character outside the basic plane arrives as two units, neither of which is
    // printable alone.
    return std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

// Must accept the same keys as keyPressEvent acts on. A key handled there but missing here could
// be taken by a window shortcut before it arrives.
bool ResultMemo::handlesKey(QKeyEvent* event) const
{
    return isTyping(event) || isBackspace(event) ||
           std::any_of(std::begin(keyMoves), std::end(keyMoves),
                       [event](const KeyMove& entry) { return event->matches(entry.key); }) ||
           std::any_of(std::begin(keyCommands), std::end(keyCommands),
                       [event](const KeyCommand& entry) { return event->matches(entry.key); });
}

// The first match wins: movements, then commands, then Backspace, then typed text. Return types
// nothing by itself, as its text is not printable; it reaches newLine through keyCommands. What is
// left goes to the base class.
void ResultMemo::keyPressEvent(QKeyEvent* event)
{
    for (const KeyMove& entry : keyMoves)
        if (event->matches(entry.key))
            return moveCursor(entry.move, entry.select);
    for (const KeyCommand& entry : keyCommands)
        if (event->matches(entry.key))
            return (this->*entry.run)();
    if (isBackspace(event))
        return removeBackwards();
    if (isTyping(event))
        return insertText(event->text());
    QAbstractScrollArea::keyPressEvent(event);
}

void ResultMemo::moveCursor(Move move, bool select)
{
    // Moves between rows leave wantedColumn_ alone. Going down from column 30 through a row of 5
    // characters to a longer one thus stops at the short row's end and then returns to column 30.
    const bool vertical =
        move == Move::nextRow || move == Move::previousRow || move == Move::nextPage || move == Move::previousPage;
    const TextPosition target = moved(move);
    placeCursor(target, select);
    if (!vertical)
        wantedColumn_ = cursor_.column - text_.row(text_.rowOf(cursor_)).firstColumn;
}

// Finds where a move leads from the cursor without placing it there; only the page moves have an
// effect of their own, scrolling the view.
TextPosition ResultMemo::moved(Move move)
{
    const int row = text_.rowOf(cursor_);
    // At the first or last row there is nowhere further to go, so the cursor runs to that row's
    // start or end instead. The clamp needs rowCount() to be at least 1.
    const auto rowBy = [&](int rows) {
        const int target = std::clamp(row + rows, 0, text_.rowCount() - 1);
        return target == row ? (rows > 0 ? text_.positionInRow(row, text_.columns()) : text_.positionInRow(row, 0))
                             : text_.positionInRow(target, wantedColumn_);
    };
    switch (move) {
    case Move::nextCharacter:
        return text_.nextCharacter(cursor_);
    case Move::previousCharacter:
        return text_.previousCharacter(cursor_);
    case Move::nextWord:
        return text_.nextWord(cursor_);
    case Move::previousWord:
        return text_.previousWord(cursor_);
    case Move::nextRow:
        return rowBy(1);
    case Move::previousRow:
        return rowBy(-1);
    case Move::nextPage:
        // View and cursor advance by the same number of rows, so the cursor keeps its height in
        // the view. With 20 visible rows, first row 5 and cursor row 8, they become 25 and 28, if
        // the text is long enough.
        verticalScrollBar()->setValue(firstVisibleRow() + visibleRows());
        return rowBy(visibleRows());
    case Move::previousPage:
        verticalScrollBar()->setValue(firstVisibleRow() - visibleRows());
        return rowBy(-visibleRows());
    case Move::rowStart:
        return text_.positionInRow(row, 0);
    case Move::rowEnd:
        return text_.positionInRow(row, text_.columns());
    case Move::textStart:
        return {};
    case Move::textEnd:
        return text_.end();
    }
    return cursor_;
}

// The common way to move the cursor without editing. Without select the anchor follows and the
// selection collapses; with it the anchor stays and the selection is published. wantedColumn_ is
// left to the caller.
void ResultMemo::placeCursor(TextPosition position, bool select)
{
    cursor_ = position;
    if (!select)
        anchor_ = position;
    else
        publishSelection();
    ensureCursorVisible();
    restartCaret();
    viewport()->update();
    announceCursor();
}

// All edits but undo and redo pass through here: text replaces the selection, is inserted where
// there is none, and, when empty, only removes. history_ makes the change, so that it can be
// undone, and returns the new cursor position.
void ResultMemo::insertText(const QString& text)
{
    const bool listened = QAccessible::isActive();
    // Offset and removed text are taken before the replacement, while anchor_ and cursor_ still
    // refer to the old text.
    const int offset = listened ? offsetOf(text_, std::min(anchor_, cursor_)) : 0;
    const QString removed = listened ? selectedText() : QString();
    cursor_ = anchor_ = history_.replace(text_, anchor_, cursor_, text);
    afterEdit();
    if (listened)
        announceReplaced(offset, removed, text);
}

void ResultMemo::removeSelection()
{
    if (hasSelection())
        insertText(QString());
}

void ResultMemo::undo() { selectChanged(history_.undo(text_)); }

void ResultMemo::redo() { selectChanged(history_.redo(text_)); }

void ResultMemo::selectChanged(std::optional<EditHistory::Span> changed)
{
    // Empty when there was nothing to undo or redo; cursor and view then stay as they are.
    if (!changed)
        return;
    anchor_ = changed->first;
    cursor_ = changed->second;
    afterEdit();
    announceCursor();
}

// Turns the stretch to delete into a selection by moving the anchor. In "abc" with the cursor at
// column 2, Backspace puts the anchor at 1 and the "b" between them is removed. Where the step
// leads nowhere, the two ends coincide and removeSelection does nothing.
void ResultMemo::removeSelectionOrStep(Step step)
{
    if (!hasSelection())
        anchor_ = (text_.*step)(cursor_);
    removeSelection();
}

void ResultMemo::removeBackwards() { removeSelectionOrStep(&WrappedText::previousCharacter); }

void ResultMemo::removeForwards() { removeSelectionOrStep(&WrappedText::nextCharacter); }

void ResultMemo::removeWordBackwards() { removeSelectionOrStep(&WrappedText::previousWord); }

void ResultMemo::removeWordForwards() { removeSelectionOrStep(&WrappedText::nextWord); }

void ResultMemo::newLine() { insertText(QStringLiteral("\n")); }

// The scroll bar's range has to follow the new row count before the cursor is shown: after a line
// is added at the end, the old maximum would stop the view one row short.
void ResultMemo::afterEdit()
{
    wantedColumn_ = cursor_.column - text_.row(text_.rowOf(cursor_)).firstColumn;
    updateScrollBar();
    ensureCursorVisible();
    restartCaret();
    viewport()->update();
}

// Counts whole rows only: a height of 100 with rows of 16 gives (100 - 8) / 16 = 5. The minimum of
// 1 keeps page moves moving and lets ensureCursorVisible find a row that fits, even in a tiny
// view.
int ResultMemo::visibleRows() const { return std::max(1, (viewport()->height() - 2 * margin) / rowHeight_); }

// Needed whenever the width or the font changes, as both decide how many characters fit in a row.
// The lower limits of 1 keep later divisions by these sizes from dividing by zero.
void ResultMemo::relayout()
{
    // The font's own advance, not rounded, keeps the pitch of a plain text edit.
    const QFontMetricsF metrics(font());
    charWidth_ = std::max(1.0, metrics.horizontalAdvance(QLatin1Char('0')));
    rowHeight_ = std::max(1, qCeil(metrics.height()));
    ascent_ = metrics.ascent();
    // Keeps the text at the top of the view in view across the new wrapping.
    const TextRow top = text_.row(firstVisibleRow());
    text_.setColumns(static_cast<int>((viewport()->width() - 2 * margin) / charWidth_));
    // The range comes before the value, which the bar would otherwise clamp to the old maximum.
    updateScrollBar();
    verticalScrollBar()->setValue(text_.rowOf({top.line, top.firstColumn}));
    viewport()->update();
}

void ResultMemo::updateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    // The maximum is the first visible row that leaves the last row at the bottom: 100 rows with
    // 20 visible give 0 to 80. A text that fits gives 0 to 0.
    bar->setRange(0, std::max(0, text_.rowCount() - visibleRows()));
    bar->setPageStep(visibleRows());
    bar->setSingleStep(1);
}

// Scrolls no further than needed. With 5 visible rows from row 10, a cursor in row 17 makes 13 the
// first row, so that 17 is the last one in view.
void ResultMemo::ensureCursorVisible()
{
    const int row = text_.rowOf(cursor_);
    if (row < firstVisibleRow())
        verticalScrollBar()->setValue(row);
    else if (row >= firstVisibleRow() + visibleRows())
        verticalScrollBar()->setValue(row - visibleRows() + 1);
}

// Shows the caret at once and starts its interval afresh, so it stays solid while the user types
// or moves. Qt's flash time covers a whole on and off cycle, hence the half; with no flash time
// the caret stays on.
void ResultMemo::restartCaret()
{
    caretShown_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        caretBlink_.start(flashTime / 2, this);
}

void ResultMemo::publishSelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard, which the middle button
    // pastes. An empty selection leaves its former content alone.
    if (clipboard->supportsSelection() && hasSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ResultMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void ResultMemo::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
}

// The distances come in the bar's units, here rows, and are not needed: paintEvent starts from
// firstVisibleRow anew.
void ResultMemo::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

TextPosition ResultMemo::positionAt(QPoint point) const
{
    // Integer division rounds towards zero, so a point just above the text would fall into the
    // first visible row; the subtraction moves it to the row before. With margin 4 and rows of 16,
    // y = 3 gives 0 - 1 = -1.
    const int row = firstVisibleRow() + (point.y() - margin) / rowHeight_ - (point.y() < margin ? 1 : 0);
    // Rounding picks the nearer gap between characters: with a width of 8, x = 15 gives column 1
    // and x = 17 column 2.
    const int column = qRound((point.x() - margin) / charWidth_);
    return text_.positionInRow(std::clamp(row, 0, text_.rowCount() - 1), column);
}

// Narrows the character's box to a caret one pixel wide: a width of 8 changes by 1 - 8.
QRect ResultMemo::cursorRect() const { return characterRect(cursor_).adjusted(0, 0, 1 - qRound(charWidth_), 0); }

QRect ResultMemo::characterRect(TextPosition position) const
{
    const TextRow row = text_.row(text_.rowOf(position));
    const int x = qRound(columnX(position.column - row.firstColumn));
    const int y = margin + (text_.rowOf(position) - firstVisibleRow()) * rowHeight_;
    return {x, y, qRound(charWidth_), rowHeight_};
}

void ResultMemo::mousePressEvent(QMouseEvent* event)
{
    const TextPosition at = positionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        selectingWithMouse_ = true;
        placeCursor(at, event->modifiers() & Qt::ShiftModifier);
        wantedColumn_ = cursor_.column - text_.row(text_.rowOf(cursor_)).firstColumn;
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The cursor is placed without selecting first, so the text goes in at the click instead
        // of replacing a selection elsewhere.
        placeCursor(at, false);
        insertText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
}

void ResultMemo::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectingWithMouse_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // Dragging past the top or bottom scrolls a row at a time.
    if (point.y() < 0)
        verticalScrollBar()->setValue(firstVisibleRow() - 1);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(firstVisibleRow() + 1);
    placeCursor(positionAt(point), true);
}

// Does not set selectingWithMouse_, which the first click's release has cleared, so moving the
// mouse with the button still down leaves the word selected as it is.
void ResultMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [first, last] = text_.wordAt(positionAt(event->position().toPoint()));
    anchor_ = first;
    placeCursor(last, true);
}

void ResultMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selectingWithMouse_ = false;
}

void ResultMemo::contextMenuEvent(QContextMenuEvent* event)
{
    // The texts and their translations are those of Qt's own text edits.
    const auto text = [](const char* source) { return QCoreApplication::translate("QWidgetTextControl", source); };
    QMenu menu(this);
    menu.addAction(text("&Undo"), QKeySequence::Undo, this, &ResultMemo::undo)->setEnabled(history_.canUndo());
    menu.addAction(text("&Redo"), QKeySequence::Redo, this, &ResultMemo::redo)->setEnabled(history_.canRedo());
    menu.addSeparator();
    menu.addAction(text("Cu&t"), QKeySequence::Cut, this, &ResultMemo::cut)->setEnabled(hasSelection());
    menu.addAction(text("&Copy"), QKeySequence::Copy, this, &ResultMemo::copy)->setEnabled(hasSelection());
    menu.addAction(text("&Paste"), QKeySequence::Paste, this, &ResultMemo::paste)
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(text("Delete"), this, &ResultMemo::removeSelection)->setEnabled(hasSelection());
    menu.addSeparator();
    menu.addAction(text("Select All"), QKeySequence::SelectAll, this, &ResultMemo::selectAll)
        ->setEnabled(text_.end() != TextPosition{});
    if (entriesOwner_ && !entriesOwner_->actions().isEmpty()) {
        menu.addSeparator();
        // The menu only shows these actions; they still belong to their owner and outlive the
        // menu, which is destroyed on return.
        menu.addActions(entriesOwner_->actions());
    }
    // From the keyboard the menu opens under the caret, kept inside the view.
    const QPoint caret = cursorRect().bottomLeft();
    const QPoint inView(std::clamp(caret.x(), 0, std::max(0, viewport()->width() - 1)),
                        std::clamp(caret.y(), 0, std::max(0, viewport()->height() - 1)));
    menu.exec(event->reason() == QContextMenuEvent::Keyboard ? viewport()->mapToGlobal(inView) : event->globalPos());
}

void ResultMemo::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartCaret();
    // Repaints the memo itself, since event() draws the focus on its frame and not on the
    // viewport.
    update();
}

void ResultMemo::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    caretBlink_.stop();
    caretShown_ = false;
    update();
}

void ResultMemo::timerEvent(QTimerEvent* event)
{
    // The base class may run timers of its own, so others are passed on.
    if (event->timerId() != caretBlink_.timerId())
        return QAbstractScrollArea::timerEvent(event);
    caretShown_ = !caretShown_;
    viewport()->update(cursorRect());
}

void ResultMemo::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text enters the memo, by the same way as typed text: it replaces the
    // selection and can be undone.
    if (!event->commitString().isEmpty())
        insertText(event->commitString());
    event->accept();
}

QVariant ResultMemo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImCursorPosition:
        return cursor_.column;
    case Qt::ImAnchorPosition:
        // The surrounding text is the cursor's line alone, so both positions are columns in it. An
        // anchor in another line has no column there and is reported as the cursor's, that is, as
        // no selection.
        return anchor_.line == cursor_.line ? anchor_.column : cursor_.column;
    case Qt::ImSurroundingText:
        return text_.line(cursor_.line);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void ResultMemo::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const int first = firstVisibleRow();
    // One row more than fits whole, for the row cut off at the bottom edge.
    const int last = std::min(text_.rowCount(), first + visibleRows() + 1);
    for (int rowIndex = first; rowIndex < last; ++rowIndex)
        paintRow(painter, rowIndex, margin + (rowIndex - first) * rowHeight_);
    if (hasFocus() && caretShown_)
        painter.fillRect(cursorRect(), palette().color(QPalette::Text));
}

// Each character stands in its own column, so that the wrapping arithmetic,
// the caret and the selection agree with what is drawn even where a glyph
// comes from a fallback font of another width.
qreal ResultMemo::columnX(int offset) const { return margin + offset * charWidth_; }

void ResultMemo::paintRow(QPainter& painter, int rowIndex, int top) const
{
    const TextRow row = text_.row(rowIndex);
    const QString& line = text_.line(row.line);
    // The selected columns of this row, [selectedFrom, selectedTo).
    const auto offsetIn = [&](TextPosition position) {
        if (position.line != row.line)
            return position.line < row.line ? 0 : row.length;
        return std::clamp(position.column - row.firstColumn, 0, row.length);
    };
    const int selectedFrom = offsetIn(std::min(anchor_, cursor_));
    const int selectedTo = offsetIn(std::max(anchor_, cursor_));
    const QPalette& colours = palette();
    // The highlight goes first, so that the characters are drawn on top of it.
    if (selectedFrom < selectedTo)
        painter.fillRect(QRectF(columnX(selectedFrom), top, (selectedTo - selectedFrom) * charWidth_, rowHeight_),
                         colours.color(QPalette::Highlight));
    for (int offset = 0; offset < row.length; ++offset) {
        const int column = row.firstColumn + offset;
        const QChar c = line[column];
        // A low surrogate was drawn with the high one before it; spaces and unprintable characters
        // keep their column but draw nothing.
        if (c.isLowSurrogate() || !(c.isPrint() || c.isHighSurrogate()) || c == u' ')
            continue;
        // A surrogate pair is drawn as one character from the first of its two columns, as columns
        // count UTF-16 units.
        const qsizetype units = c.isHighSurrogate() && column + 1 < line.size() ? 2 : 1;
        const bool selected = offset >= selectedFrom && offset < selectedTo;
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // fromRawData copies nothing; the line in text_ stays unchanged while it is drawn.
        painter.drawText(QPointF(columnX(offset), top + ascent_),
                         QString::fromRawData(line.constData() + column, units));
    }
}

} // namespace varnok
