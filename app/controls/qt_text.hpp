// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// The window boundary: program text (code page 1250) to and from QString.
namespace varnok {

QString toQString(std::string_view cp1250Text);
std::string fromQString(const QString& text);

// A string literal is UTF-8 source text, not code page 1250: a text only the
// window shows is QStringLiteral("…"), a text of the library "…"_cp.
template <std::size_t N>
QString toQString(const char (&literal)[N]) = delete;

} // namespace varnok
