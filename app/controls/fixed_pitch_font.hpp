// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace varnok {

// The system's fixed-pitch font, in which a listing's numbers stand in a
// column; when the font it names is not truly fixed pitch (a system without
// it substitutes another), the first installed family that is.
QFont fixedPitchFont();

} // namespace varnok
