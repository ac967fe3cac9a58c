#include "app/app_icon.hpp"
#include "app/command_line.hpp"
#include "app/window_start.hpp"
#include "storage/memory_reuse.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// A command (compare, history, --help, --version) runs without a display and
// prints. Otherwise Varnok opens its window on a folder of turn reports: the
// one named on the command line, else the working directory, or from the menu
// launcher the folder chosen last. It offers the reports found there and
// writes its listings beside them.
int main(int argc, char** argv)
{
    varnok::keepFreedMemoryForReuse();
    if (const auto status = varnok::runCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setWindowIcon(varnok::varnokIcon());
    // The window speaks Hungarian, so Qt's own dialogs and buttons do too
    // (where the translations are installed).
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    return varnok::runWindow(QApplication::arguments().mid(1));
}
