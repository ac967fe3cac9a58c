// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compare/comparison_run.hpp"
#include "report/progress_indicator.hpp"

#include <functional>

class QProgressBar;
class QWidget;

// The window's controls as the library's comparison run sees them.
namespace varnok {

class ResultMemo;

// Sets the bar, which repaints itself at once when what it shows changes
// (QProgressBar::setValue does): a run gives the event loop no turn.
class ProgressBarAdapter : public ProgressIndicator {
public:
    explicit ProgressBarAdapter(QProgressBar& bar) : bar_(bar) {}
    int position() const override;
    void setPosition(int position) override;

private:
    QProgressBar& bar_;
};

// Replaces the memo's text by the lines, each followed by a line break, then
// tells shown.
class MemoAdapter : public ListingView {
public:
    explicit MemoAdapter(ResultMemo& memo, std::function<void()> shown = {}) : memo_(memo), shown_(std::move(shown)) {}
    void showLines(const TStringList& lines) override;

private:
    ResultMemo& memo_;
    std::function<void()> shown_;
};

class PlainMessageAdapter : public MessageSink {
public:
    explicit PlainMessageAdapter(QWidget* parent) : parent_(parent) {}
    void showMessage(std::string_view cp1250Text) override;

private:
    QWidget* parent_;
};

} // namespace varnok
