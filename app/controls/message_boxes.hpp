// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QWidget;

namespace varnok {

// The program's two message boxes, caption "Varnok", one OK button each: the
// plain box (no icon) for its own refusals and the error box (error icon)
// for an error that ended a handler. Both stand centred on the screen that
// holds the window given as parent. A test installs a hook that receives
// what would have been shown instead of waiting for a person.
class MessageBoxes {
public:
    enum class Kind { plain, error };
    using Hook = std::function<void(Kind kind, const QString& text)>;

    static void setTestHook(Hook hook);

    static void showPlain(QWidget* parent, std::string_view cp1250Text);
    // Shows message by the error box's period rule.
    static void showError(QWidget* parent, std::string_view cp1250Message);
    // The same for an error that came from a file: a second line names the
    // file and, when known (above 0), the line, followed by the detail after
    // a dash ("Fájl: NAME, 4. sor – DETAIL"); the detail alone when the error
    // names no file.
    static void showError(QWidget* parent, std::string_view cp1250Message, std::string_view cp1250File, int line,
                          std::string_view cp1250Detail = {});

    // The error box's text for such an error, for a window that shows it in
    // place of a box.
    static QString errorText(std::string_view cp1250Message, std::string_view cp1250File, int line,
                             std::string_view cp1250Detail = {});

private:
    static void show(QWidget* parent, Kind kind, const QString& text);
};

} // namespace varnok
