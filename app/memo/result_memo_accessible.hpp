// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/memo/wrapped_text.hpp"

#include <QAccessibleWidget>

namespace varnok {

class ResultMemo;

// What a screen reader reads of the result memo: an editable multi-line
// text with its characters, caret and selection, through Qt's text
// interface. Offsets count the text's UTF-16 code units, "\n" between lines
// included, as toPlainText() holds them.
class ResultMemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultMemoAccessible(ResultMemo* memo);

    // Makes Qt give every ResultMemo this interface; once is enough.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    ResultMemo* memo() const;
};

} // namespace varnok
