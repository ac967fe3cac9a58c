// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_folder.hpp"

class QWidget;

namespace varnok {

class PartyWindow;

// The party windows a window opens, one per folder: asking again for one
// that is open brings it to the front.

// Brings owner's open party window of folder to the front, or opens one: a
// window of its own that closes with owner.
PartyWindow* showPartyWindow(QWidget& owner, const ReportFolder& folder);

// Closes owner's party windows of every folder but folder: they would show
// and follow the reports of a folder the owner no longer shows.
void closePartyWindowsOutside(QWidget& owner, const ReportFolder& folder);

} // namespace varnok
