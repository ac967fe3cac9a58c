// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/qt_text.hpp"

#include "report/code_page.hpp"

namespace varnok {

QString toQString(std::string_view cp1250Text)
{
    // Written in place: a listing line can be megabytes long.
    QString text(static_cast<qsizetype>(cp1250Text.size()), Qt::Uninitialized);
    cp1250ToUtf16(cp1250Text, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

std::string fromQString(const QString& text) { return cp1250FromUtf16(text.toStdU16String()); }

} // namespace varnok
