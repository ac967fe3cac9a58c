// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/name_filter.hpp"

#include "report/code_page.hpp"
#include "report/name_comparison.hpp"
#include "report/text_ops.hpp"

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <stdexcept>

namespace varnok {

// Runs one ICU string search repeatedly. The constructor opens a collator and a search over the
// UTF-16 pattern; each match refills text_, hands it to the search and asks for a first hit. The
// search borrows pattern_, text_ and the collator rather than copying them.
void NameFilter::Closer::operator()(UCollator* collator) const { ucol_close(collator); }
void NameFilter::Closer::operator()(UStringSearch* search) const { usearch_close(search); }

NameFilter::NameFilter(std::string_view cp1250Pattern) : pattern_(cp1250ToUtf16(trimmed(cp1250Pattern)))
{
    // Leaves search_ null, which matches() takes as "no filter".
    if (pattern_.empty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open(comparisonLocaleName().c_str(), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot open a collator for the name filter");
    // Must precede opening the search, which reads the collator's strength when it prepares the
    // pattern.
    ucol_setStrength(collator_.get(), UCOL_PRIMARY); // neither case nor accents count
    // The search needs a text to start with; each match sets its own.
    text_ = u" ";
    search_.reset(usearch_openFromCollator(pattern_.data(), static_cast<int32_t>(pattern_.size()), text_.data(),
                                           static_cast<int32_t>(text_.size()), collator_.get(), nullptr, &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot search for the name filter's text");
}

// Members go in reverse order of declaration, so the search closes before the collator it borrows.
NameFilter::~NameFilter() = default;

bool NameFilter::matches(std::string_view cp1250Name) const
{
    if (!search_)
        return true;
    cp1250ToUtf16(cp1250Name, text_);
    // ICU refuses a zero-length text.
    if (text_.empty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // Needed after every conversion, as refilling text_ may move its buffer.
    usearch_setText(search_.get(), text_.data(), static_cast<int32_t>(text_.size()), &status);
    if (U_FAILURE(status))
        return false;
    // A hit at offset 0 counts; USEARCH_DONE is -1.
    const int32_t found = usearch_first(search_.get(), &status);
    return U_SUCCESS(status) && found != USEARCH_DONE;
}

} // namespace varnok
