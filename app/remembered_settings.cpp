/*
 * Keeps the folder chosen last under one key of QSettings, opened anew for each reading and
 * writing.
 */
#include "app/remembered_folder.hpp"

#include <QSettings>

namespace varnok {
namespace {

const QString folderKey = QStringLiteral("folder");

QSettings settings() { return QSettings(QStringLiteral("Varnok"), QStringLiteral("Varnok")); }

} // namespace

// A key never written gives an invalid value, which becomes the empty text.
QString rememberedFolder() { return settings().value(folderKey).toString(); }

void rememberFolder(const QString& folder) { settings().setValue(folderKey, folder); }

} // namespace varnok
