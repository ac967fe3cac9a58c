// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace varnok {

// The program's icon: a purse with a coin, drawn at the usual sizes.
QIcon varnokIcon();

} // namespace varnok
