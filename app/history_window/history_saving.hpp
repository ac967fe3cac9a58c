// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

class QWidget;

namespace varnok {

// Writes bytes to the file at path whole, or leaves the file as it was. When
// that fails, the error box says so in Hungarian, naming the file and, where
// it is plain, why. Gives whether the file was written.
bool saveHistoryFile(QWidget* parent, const QString& path, std::string_view bytes);

} // namespace varnok
