/*
 * Asks for the path to save under, through Qt's dialog or, when one is set, a test's hook.
 */
#include "app/save_dialogs.hpp"

#include <QFileDialog>
#include <QFileInfo>

namespace varnok {
namespace {

SaveDialogs::Hook& testHook()
{
    static SaveDialogs::Hook hook;
    return hook;
}

} // namespace

void SaveDialogs::setTestHook(Hook hook) { testHook() = std::move(hook); }

SaveDialogs::Choice SaveDialogs::askSavePath(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                             const QStringList& filters)
{
    if (testHook())
        return testHook()(caption, suggestedPath, filters);
    QString chosenFilter = filters.value(0);
    const QString path =
        QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters.join(QStringLiteral(";;")), &chosenFilter);
    // A filter that isn't in the list has the index -1, which becomes 0, the first filter.
    return Choice{path, std::max(0, static_cast<int>(filters.indexOf(chosenFilter)))};
}

QString SaveDialogs::withSuffix(const QString& path, const QString& defaultSuffix)
{
    // An empty path stays empty, so a cancelled dialog can still be told. "csapat" with "csv"
    // becomes "csapat.csv"; "csapat.txt" is kept.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + defaultSuffix;
}

} // namespace varnok
