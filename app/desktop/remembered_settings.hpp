// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include <optional>

// What the window keeps for the next start in the user's configuration
// (QSettings, organisation and application "Varnok"): the folder the user
// chose last, in the window or at a launcher start, and the window's size.
namespace varnok {

// The folder chosen last; the empty text when none was ever chosen.
QString rememberedFolder();

void rememberFolder(const QString& folder);

// The size the user last gave the window; nothing when none was kept.
std::optional<QSize> rememberedWindowSize();

void rememberWindowSize(QSize size);

} // namespace varnok
