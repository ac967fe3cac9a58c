#include "app/save_dialogs.hpp"

#include <QFileDialog>

namespace varnok {
namespace {

SaveDialogs::Hook& testHook()
{
    static SaveDialogs::Hook hook;
    return hook;
}

} // namespace

void SaveDialogs::setTestHook(Hook hook) { testHook() = std::move(hook); }

QString SaveDialogs::askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                 const QString& filter)
{
    if (testHook())
        return testHook()(caption, suggestedPath);
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

} // namespace varnok
