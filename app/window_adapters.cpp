/*
 * Lets code that knows only progress, listing and message interfaces drive the window's real
 * controls, converting text on the way.
 */
#include "app/window_adapters.hpp"

#include "app/message_boxes.hpp"
#include "app/qt_text.hpp"
#include "app/result_memo.hpp"

#include <QProgressBar>

namespace varnok {

int ProgressBarAdapter::position() const { return bar_.value(); }

void ProgressBarAdapter::setPosition(int position)
{
    if (position == bar_.value())
        return;
    bar_.setValue(position);
    // Paints at once instead of waiting for the event loop, which can't run while a handler is
    // busy.
    bar_.repaint();
}

void MemoAdapter::showLines(const TStringList& lines)
{
    std::string text;
    for (int i = 0; i < lines.count(); ++i)
        text.append(lines.at(i)).append("\n");
    memo_.setPlainText(toQString(text));
}

void PlainMessageAdapter::showMessage(std::string_view cp1250Text) { MessageBoxes::showPlain(parent_, cp1250Text); }

} // namespace varnok
