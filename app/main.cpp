#include "app/app_icon.hpp"
#include "app/command_line.hpp"
#include "app/t_lista.hpp"
#include "report/memory_reuse.hpp"

#include <QApplication>

// Varnok works in the directory it is started in: it offers the turn reports
// found there and writes its listings beside them.
int main(int argc, char** argv)
{
    if (const auto status = varnok::runCommandLine(argc, argv))
        return *status;
    varnok::keepFreedMemoryForReuse();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnok"));
    QApplication::setWindowIcon(varnok::varnokIcon());
    varnok::TLista Lista(varnok::ReportFolder("."));
    Lista.show();
    return QApplication::exec();
}
