// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/name_search_key.hpp"

#include "report/code_page.hpp"
#include "report/name_comparison.hpp"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <memory>
#include <stdexcept>

namespace varnok {
namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
struct ElementsCloser {
    void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

// This thread's collator at primary strength, for the locale comparisons use now.
UCollator& primaryCollator()
{
    thread_local std::string locale;
    thread_local std::unique_ptr<UCollator, CollatorCloser> collator;
    const std::string wanted = comparisonLocaleName();
    if (!collator || locale != wanted) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(ucol_open(wanted.c_str(), &status));
        if (U_FAILURE(status))
            throw std::runtime_error("ICU cannot open a collator for the name search");
        ucol_setStrength(collator.get(), UCOL_PRIMARY);
        locale = wanted;
    }
    return *collator;
}

// No weight kept is 0: ignorable ones are left out.
constexpr char16_t characterSeparator = 0;

} // namespace

std::u16string nameSearchKey(std::string_view cp1250Text)
{
    const std::u16string text = cp1250ToUtf16(cp1250Text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCollationElements, ElementsCloser> elements(
        ucol_openElements(&primaryCollator(), text.data(), static_cast<int32_t>(text.size()), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot read a name's collation elements");
    // Each character's weights (a letter written with two characters, or a
    // doubled one written with three, counts as one) follow a 0, and a 0
    // ends the key: a run of whole characters is found, never a weight from
    // the middle of one ("sz" is not found in "ssz", as the name filter has it).
    std::u16string key;
    key.reserve(2 * text.size() + 1);
    int32_t characterEnd = -1;
    for (int32_t element = ucol_next(elements.get(), &status); U_SUCCESS(status) && element != UCOL_NULLORDER;
         element = ucol_next(elements.get(), &status)) {
        const int32_t primary = ucol_primaryOrder(element);
        if (primary == 0)
            continue;
        if (const int32_t end = ucol_getOffset(elements.get()); end != characterEnd) {
            key.push_back(characterSeparator);
            characterEnd = end;
        }
        key.push_back(static_cast<char16_t>(primary));
    }
    if (!key.empty())
        key.push_back(characterSeparator);
    return key;
}

} // namespace varnok
