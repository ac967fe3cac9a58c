#pragma once

#include "report/cp1250.hpp"

#include <array>
#include <string_view>

// The texts of a turn report that the extraction recognises, in code page 1250.
namespace varnok::reportText {

using namespace varnok::literals;

inline constexpr std::string_view carriedHeading = "NÁLAD LÉVŐ TÁRGYAK"_cp;
inline constexpr std::string_view lostHeading = "A FORDULÓ ELEJÉN MÉG MEGVOLT..."_cp;
inline constexpr std::string_view gainedHeading = "EBBEN A FORDULÓBAN KERÜLT HOZZÁD..."_cp;
inline constexpr std::string_view totalWeight = "Összsúly:"_cp;
inline constexpr std::string_view stepsMap = "E körben tett lépéseid térképe"_cp;
inline constexpr std::string_view money = "Pénz:"_cp;
inline constexpr std::string_view gold = " arany"_cp;
inline constexpr std::string_view moneyItem = " arany (50)"_cp;

// Texts that end every open section wherever they stand in a line.
inline constexpr std::array<std::string_view, 4> sectionClosers = {totalWeight, lostHeading, gainedHeading, stepsMap};

} // namespace varnok::reportText
