// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line/console_adapters.hpp"

namespace varnok {

void KeptListing::showLines(const TStringList& lines)
{
    lines_.clear();
    for (int index = 0; index < lines.count(); ++index)
        lines_.emplace_back(lines.at(index));
}

} // namespace varnok
