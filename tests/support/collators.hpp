// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// ICU collators at the name comparison's strength, opened directly, for
// tests and fuzz targets that hold the program's keys against ICU itself.
#include "report/code_page.hpp"

#include <unicode/ucol.h>

#include <memory>
#include <string_view>

namespace varnok::test {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

// A collator for the ICU locale at secondary strength; null when ICU cannot open one.
inline Collator secondaryCollator(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(locale, &status));
    if (U_FAILURE(status))
        return nullptr;
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    return collator;
}

// -1, 0 or 1: how the collator orders two code page 1250 texts.
inline int icuOrder(const UCollator& collator, std::string_view a, std::string_view b)
{
    const std::u16string left = cp1250ToUtf16(a);
    const std::u16string right = cp1250ToUtf16(b);
    const int order = ucol_strcoll(&collator, left.data(), static_cast<int32_t>(left.size()), right.data(),
                                   static_cast<int32_t>(right.size()));
    return (order > 0) - (order < 0);
}

} // namespace varnok::test
