// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The locale-aware comparison by which names are looked up and lines are
// sorted: an ICU collator for the user's locale at secondary strength, so
// letter case does not count and accents do. Everything else in the program
// compares bytes.
//
// Every thread compares with a collator of its own and numbers names in a
// numbering of its own, so threads never share comparison state; the locale
// is the one choice they share.
namespace varnok {

// The ICU locale named by LC_ALL, else LC_COLLATE, else LANG, with encoding
// and modifier cut off; "" (ICU's root locale) when unset, empty, C or POSIX.
std::string localeFromEnvironment();

// Makes every later comparison, on every thread, use this ICU locale ("" for
// the root locale). The program calls it never (the environment decides at
// first use); tests call it first to pin the locale.
void useComparisonLocale(const std::string& icuLocale);

// The ICU locale comparisons use (the pinned one, else the environment's).
std::string comparisonLocaleName();

// A byte string whose byte order is the name comparison's order: two texts
// compare equal exactly when their keys are equal.
std::string nameSortKey(std::string_view cp1250Text);

// A number for a text's sort key: texts get the same number exactly when
// they compare equal. Keys are computed once per spelling met and kept.
// Numbers stay valid while nameIdGeneration() stays the same; they belong to the
// calling thread's numbering, whose generation no other thread ever has.
using NameId = std::uint32_t;
NameId nameIdOf(std::string_view cp1250Text);
std::uint64_t nameIdGeneration();

// Forgets every number once very many have been handed out, so memory stays
// bounded however many reports the program compares; nameIdGeneration() then
// changes. Call it only between runs over reports (never per lookup), where no
// number is held except in caches that check nameIdGeneration() before use: a
// list of more names than the limit is then numbered once, not once per lookup.
void forgetNameIdsWhenMany();

// Appends the sort key of a text to out without keeping it (for texts that
// are seldom compared twice, such as whole lines being sorted).
void appendNameSortKey(std::string& out, std::string_view cp1250Text);

// Less than, equal to or greater than zero.
int compareNames(std::string_view a, std::string_view b);

} // namespace varnok
