// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window/window_adapters.hpp"

#include "app/controls/message_boxes.hpp"
#include "app/controls/qt_text.hpp"
#include "app/memo/result_memo.hpp"

#include <QProgressBar>

namespace varnok {

// Lets a comparison run drive the window's progress bar, memo and message box through the
// library's interfaces, each adapter passing its calls on to the Qt side.
int ProgressBarAdapter::position() const { return bar_.value(); }

void ProgressBarAdapter::setPosition(int position) { bar_.setValue(position); }

void MemoAdapter::showLines(const TStringList& lines)
{
    std::vector<QString> shown;
    // One entry more than the listing has lines: two lines give three entries, and an empty
    // listing still gives one.
    shown.reserve(static_cast<std::size_t>(lines.count()) + 1);
    for (int i = 0; i < lines.count(); ++i)
        shown.push_back(toQString(lines.at(i)));
    shown.emplace_back(); // after the last line break
    memo_.setLines(std::move(shown));
    if (shown_)
        shown_();
}

void PlainMessageAdapter::showMessage(std::string_view cp1250Text) { MessageBoxes::showPlain(parent_, cp1250Text); }

} // namespace varnok
