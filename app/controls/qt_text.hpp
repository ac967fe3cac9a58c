// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <string_view>

// The window boundary: program text (code page 1250) to and from QString.
namespace varnok {

QString toQString(std::string_view cp1250Text);
std::string fromQString(const QString& text);

} // namespace varnok
