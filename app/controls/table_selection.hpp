// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTableView;

namespace varnok {

// A table's selected cells as lines of tab-separated fields, in the view's
// order: a heading line (the first column's heading and the headings of the
// selected columns), then a line per row with a selected cell: its first
// column (the name, selected or not) and its selected cells, an empty field
// for a cell left out. Each cell as its edit role gives it (the bare count).
QString tableSelectionText(const QTableView& view);

} // namespace varnok
