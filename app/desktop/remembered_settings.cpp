// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/remembered_settings.hpp"

#include <QSettings>

namespace varnok {
namespace {

// Each call below opens its own short-lived QSettings on the same store, so no settings object is
// kept between calls.
const QString folderKey = QStringLiteral("folder");
const QString windowSizeKey = QStringLiteral("windowSize");

QSettings settings() { return QSettings(QStringLiteral("Varnok"), QStringLiteral("Varnok")); }

} // namespace

QString rememberedFolder() { return settings().value(folderKey).toString(); }

// The temporary's destructor writes the change out at the end of the statement.
void rememberFolder(const QString& folder) { settings().setValue(folderKey, folder); }

std::optional<QSize> rememberedWindowSize()
{
    // A missing key gives an invalid size (-1 by -1), which becomes nothing below.
    const QSize size = settings().value(windowSizeKey).toSize();
    if (!size.isValid())
        return std::nullopt;
    return size;
}

void rememberWindowSize(QSize size) { settings().setValue(windowSizeKey, size); }

} // namespace varnok
