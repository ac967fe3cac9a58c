#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace varnok {

// The save dialog: asks where a file is to be saved. A test installs a hook
// that answers instead of a person.
class SaveDialogs {
public:
    // Receives the dialog's caption and suggested path; gives the chosen path,
    // or the empty text for a cancelled dialog.
    using Hook = std::function<QString(const QString& caption, const QString& suggestedPath)>;

    static void setTestHook(Hook hook);

    // The path chosen, or the empty text when the user cancels.
    static QString askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                               const QString& filter);
};

} // namespace varnok
