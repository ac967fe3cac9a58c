// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_folder.hpp"

#include <string>

class QWidget;

namespace varnok {

class HistoryWindow;

// The history windows a window opens, one per folder and character: asking
// again for one that is open brings it to the front instead of stacking a
// second window on it with the same title.

// Brings owner's open history window of code (code page 1250) in folder to
// the front, or opens one: a window of its own that closes with owner.
HistoryWindow* showHistoryWindow(QWidget& owner, const ReportFolder& folder, const std::string& code);

// Closes owner's history windows of every folder but folder: they would show
// and follow the reports of a folder the owner no longer shows.
void closeHistoryWindowsOutside(QWidget& owner, const ReportFolder& folder);

} // namespace varnok
