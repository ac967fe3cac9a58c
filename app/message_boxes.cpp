/*
 * Shows a text in a modal message box, or hands it to a test hook instead. The plain and the error
 * variant convert their text and both end in show(), the one place that asks the hook.
 */
#include "app/message_boxes.hpp"

#include "app/qt_text.hpp"
#include "report/error.hpp"

#include <QApplication>
#include <QMessageBox>

namespace varnok {
namespace {

MessageBoxes::Hook& testHook()
{
    static MessageBoxes::Hook hook;
    return hook;
}

} // namespace

void MessageBoxes::setTestHook(Hook hook) { testHook() = std::move(hook); }

void MessageBoxes::showPlain(QWidget* parent, std::string_view cp1250Text)
{
    show(parent, Kind::plain, toQString(cp1250Text));
}

void MessageBoxes::showError(QWidget* parent, std::string_view cp1250Message)
{
    show(parent, Kind::error, toQString(errorBoxText(cp1250Message)));
}

void MessageBoxes::show(QWidget* parent, Kind kind, const QString& text)
{
    // With a hook set no box opens, so a test gets the kind and the text without blocking in
    // exec().
    if (testHook()) {
        testHook()(kind, text);
        return;
    }
    // The plain box has no parent, so it is centred on the screen.
    QMessageBox box(kind == Kind::error ? QMessageBox::Critical : QMessageBox::NoIcon, QApplication::applicationName(),
                    text, QMessageBox::Ok, kind == Kind::error ? parent : nullptr);
    box.exec();
}

} // namespace varnok
