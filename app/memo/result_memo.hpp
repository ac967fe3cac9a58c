// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/memo/edit_history.hpp"
#include "app/memo/wrapped_text.hpp"

#include <QAbstractScrollArea>
#include <QBasicTimer>

namespace varnok {

// The result memo: a plain text edit for a fixed-pitch font whose long lines
// wrap at their spaces within the view's width (a word longer than a row is
// broken), with a vertical scroll bar only. It lays out and
// paints only the rows in view, so a listing of any size (one line of
// megabytes, hundreds of thousands of lines) shows at once: it is a widget of
// its own because Qt's QPlainTextEdit, measured in its place, took 6.5 s to
// wrap one 200,000-character line (growing faster than the length) and
// 2.2 s to build the document of a 200,000-line listing, both before the
// result file was written. The user may
// select (mouse and keyboard), copy, cut, paste, edit the text and undo the
// edits; Tab leaves it for the next control. Its context menu holds the
// text's entries and, after them, the window's own (see showEntriesOf).
class ResultMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ResultMemo(QWidget* parent = nullptr);

    // Replaces the text ("\n" separates lines), puts the cursor at its start
    // and scrolls to the top. Painting waits for the event loop.
    void setPlainText(const QString& text);
    // The same for text already split into lines: setLines({"a", ""}) is setPlainText("a\n").
    void setLines(std::vector<QString> lines);
    QString toPlainText() const;
    QString selectedText() const;

    // Characters per row, and the rows the text takes at that width.
    int columns() const { return text_.columns(); }
    int rowCount() const { return text_.rowCount(); }
    // The first row in view.
    int firstVisibleRow() const;

    // The text, the cursor and the selection's other end, for the
    // accessibility interface (result_memo_accessible.hpp).
    const WrappedText& wrappedText() const { return text_; }
    TextPosition cursorPosition() const { return cursor_; }
    TextPosition anchorPosition() const { return anchor_; }
    // Selects from anchor to cursor (both clamped to the text) and shows the cursor.
    void select(TextPosition anchor, TextPosition cursor);
    // Scrolls so that the row of position is in view; the cursor stays.
    void reveal(TextPosition position);
    // Where the character at position stands, in the viewport's coordinates.
    QRect characterRect(TextPosition position) const;
    // The position nearest to a point of the viewport.
    TextPosition positionAt(QPoint point) const;

    void selectAll();
    void copy();
    void cut();
    void paste();
    // Reverts the last edit, or makes the last reverted one again, and selects its text.
    void undo();
    void redo();

    // The context menu ends with owner's actions (the window's own entries),
    // as they stand when it opens; owner outlives the memo.
    void showEntriesOf(const QWidget* owner) { entriesOwner_ = owner; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    enum class Move {
        nextCharacter,
        previousCharacter,
        nextWord,
        previousWord,
        nextRow,
        previousRow,
        nextPage,
        previousPage,
        rowStart,
        rowEnd,
        textStart,
        textEnd,
    };
    struct KeyMove;
    struct KeyCommand;
    static const KeyMove keyMoves[];
    static const KeyCommand keyCommands[];

    bool handlesKey(QKeyEvent* event) const;
    bool isTyping(const QKeyEvent* event) const;

    // Puts the cursor at the start of a new text and scrolls to the top.
    void showNewText();
    bool hasSelection() const { return cursor_ != anchor_; }
    void moveCursor(Move move, bool select);
    TextPosition moved(Move move);
    void placeCursor(TextPosition position, bool select);
    void insertText(const QString& text);
    void removeSelection();
    // Removes the selection, or else the text from the cursor to where step takes it.
    using Step = TextPosition (WrappedText::*)(TextPosition) const;
    void removeSelectionOrStep(Step step);
    void removeBackwards();
    void removeForwards();
    void removeWordBackwards();
    void removeWordForwards();
    void newLine();
    void afterEdit();
    void selectChanged(std::optional<EditHistory::Span> changed);

    void relayout();
    void updateScrollBar();
    void ensureCursorVisible();
    void restartCaret();
    void publishSelection();
    int visibleRows() const;
    QRect cursorRect() const;
    // Tells a screen reader, when one listens, where the cursor and the
    // selection now are, and what an edit replaced.
    void announceCursor();
    void announceReplaced(int offset, const QString& removed, const QString& inserted);
    // Where the character at offset in a row begins.
    qreal columnX(int offset) const;
    void paintRow(QPainter& painter, int rowIndex, int top) const;

    WrappedText text_;
    EditHistory history_;
    TextPosition cursor_;
    TextPosition anchor_;
    // The column in its row that up and down keep while they move.
    int wantedColumn_ = 0;
    qreal charWidth_ = 1;
    int rowHeight_ = 1;
    qreal ascent_ = 0;
    bool caretShown_ = false;
    bool selectingWithMouse_ = false;
    QBasicTimer caretBlink_;
    const QWidget* entriesOwner_ = nullptr;
};

} // namespace varnok
