// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/progress_indicator.hpp"
#include "report/text_list.hpp"

namespace varnok {

// kivon ("subtracts"): subtracts inventory subtracted from inventory minuend
// item by item and fills result with the listing: for every name whose
// difference is not 0, the difference right-aligned in six columns, a blank
// and the name, sorted by the whole entry name=difference; or the single
// line "Nincs változás!".
// Moves progress by at most 5 during each of its two passes. Throws the
// conversion error for a count that is not a whole number (an item name
// holding "=" leads to one) and "Integer overflow".
void kivon(const TStringList& minuend, const TStringList& subtracted, TStringList& result, ProgressIndicator& progress);

} // namespace varnok
