// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/fixed_pitch_font.hpp"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace varnok {

// Picks a fixed-pitch font by asking the system first and then searching the installed families.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo describes the font really matched, not the one requested.
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(family))
            return QFont(family);
    return font;
}

} // namespace varnok
