// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/cp1250.hpp"

#include <array>
#include <string_view>

namespace varnok {

using namespace varnok::literals;

// The texts of a turn report that the extraction recognises, in code page
// 1250.
inline constexpr std::string_view carriedHeading = "NÁLAD LÉVŐ TÁRGYAK"_cp;
inline constexpr std::string_view lostHeading = "A FORDULÓ ELEJÉN MÉG MEGVOLT..."_cp;
inline constexpr std::string_view gainedHeading = "EBBEN A FORDULÓBAN KERÜLT HOZZÁD..."_cp;
inline constexpr std::string_view totalWeightLabel = "Összsúly:"_cp;
inline constexpr std::string_view stepsMapHeading = "E körben tett lépéseid térképe"_cp;
inline constexpr std::string_view moneyLabel = "Pénz:"_cp;
inline constexpr std::string_view goldAfterAmount = " arany"_cp;
inline constexpr std::string_view moneyItem = " arany (50)"_cp;
// Opens nothing: its line closes every section as any line not beginning
// with a digit does, so the bank's items are collected nowhere.
inline constexpr std::string_view bankHeading = "TÁRGYAID A BANK SZÉFJÉBEN"_cp;

// Texts that end every open section wherever they stand in a line.
inline constexpr std::array<std::string_view, 4> sectionClosers = {totalWeightLabel, lostHeading, gainedHeading,
                                                                   stepsMapHeading};

// The texts of the sections a turn report is read by: every heading, the
// closers and the money label. A file none of whose cleaned lines holds one
// is no turn report.
inline constexpr std::array<std::string_view, 7> sectionTexts = {
    carriedHeading, lostHeading, gainedHeading, moneyLabel, bankHeading, totalWeightLabel, stepsMapHeading};

} // namespace varnok
