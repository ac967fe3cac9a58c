// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/cp1250.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The steps that reduce a report line to plain text, as data, and the
// functions that carry out each kind of step. The report line cleaner runs
// them in the order of the table; the remainder shortcut gives the same
// results faster for long chains of ") " remainders.
namespace varnok {

using namespace varnok::literals;

enum class StepKind {
    replace,             // every occurrence of find becomes replaceBy
    cutAtBreak,          // the first find: what follows goes to a new line
    removeMarkup,        // every "<" through the first ">" after it
    removeRemark,        // find through the first "]" within 255 characters, repeated
    collapseBlanks,      // two blanks become one, ten passes
    cutAfterParenthesis, // the first find: what follows the ")" goes to a new line
};

struct CleaningStep {
    StepKind kind;
    std::string_view find;
    std::string_view replaceBy = {};
};

// The cleaning's steps in order. The raw line is trimmed before them and the
// result after them.
inline constexpr CleaningStep cleaningSteps[] = {
    {StepKind::cutAtBreak, "<BR>"},
    {StepKind::replace, "</TR>", " "},
    {StepKind::removeMarkup, "<"},
    {StepKind::replace, "&nbsp;", " "},
    {StepKind::replace, "&lt;", "<"},
    {StepKind::replace, "&gt", ">"},
    {StepKind::replace, "&copy", "©"_cp},
    {StepKind::replace, "$", ""},
    {StepKind::replace, "#", ""},
    {StepKind::replace, "[bennük "_cp, ""},
    {StepKind::replace, "[benne ", ""},
    {StepKind::removeRemark, ", fér még"_cp},
    {StepKind::removeRemark, "[üres"_cp},
    {StepKind::replace, " * ", " "},
    {StepKind::replace, " + ", " "},
    {StepKind::replace, "korty ", ""},
    {StepKind::replace, " csepp ", " "},
    {StepKind::collapseBlanks, "  ", " "},
    {StepKind::cutAfterParenthesis, ") "},
    {StepKind::replace, "Páncélok és pajzsok"_cp, ""},
    {StepKind::replace, "Fegyverek és lövedékek"_cp, ""},
    {StepKind::replace, "Ékszerek és egyéb csecsebecsék"_cp, ""},
    {StepKind::replace, "Eszközök, használati tárgyak, készletek"_cp, ""},
    {StepKind::replace, "Löttyök és porok, tartóstul"_cp, ""},
    {StepKind::replace, "Egyéb bigyók és gyanús csúnyaságok"_cp, ""},
};

static_assert(cleaningSteps[0].kind == StepKind::cutAtBreak, "the cut at \"<BR>\" starts the working text");

// A remark's opening holds no "]", so its closing "]" always lies after it.
constexpr bool openingsHoldNoClose()
{
    for (const CleaningStep& step : cleaningSteps)
        if (step.kind == StepKind::removeRemark && step.find.find(']') != std::string_view::npos)
            return false;
    return true;
}
static_assert(openingsHoldNoClose(), "a remark's opening holds no \"]\"");

// Every replacement is at most one byte long, so the text a step leaves is
// made of bytes of the text it was given, each in its own place or standing
// for the replaced text that started there.
constexpr bool replacementsAreShort()
{
    for (const CleaningStep& step : cleaningSteps)
        if (step.replaceBy.size() > 1)
            return false;
    return true;
}
static_assert(replacementsAreShort(), "a replacement is one byte at most");

static_assert(std::ranges::count(cleaningSteps, StepKind::cutAfterParenthesis, &CleaningStep::kind) == 1,
              "one cut after a parenthesis divides the steps run before and after it");

inline constexpr int blankPasses = 10;
inline constexpr std::size_t remarkReach = 255;

// The step that cuts after the first ") ".
constexpr const CleaningStep* cutAfterParenthesisStep()
{
    return std::ranges::find(cleaningSteps, StepKind::cutAfterParenthesis, &CleaningStep::kind);
}

// How many bytes of a cut's find stay with the text before it: the ")" of
// ") ", none of "<BR>".
constexpr std::size_t keptBytesOfCut(const CleaningStep& cut)
{
    return cut.kind == StepKind::cutAfterParenthesis ? 1 : 0;
}

// Where a cut divides a text: the text keeps [0, keep), the new line holds
// everything from rest on.
struct CutPlace {
    std::size_t keep;
    std::size_t rest;
};

// Where the cut step divides text: at the first occurrence of its find;
// nothing when text holds none.
inline std::optional<CutPlace> findCut(const CleaningStep& cut, std::string_view text)
{
    const auto at = text.find(cut.find);
    if (at == std::string_view::npos)
        return std::nullopt;
    return CutPlace{at + keptBytesOfCut(cut), at + cut.find.size()};
}

// Carries out a step that changes the text in place (every kind but the
// cuts). scratch is working room, kept from call to call for its memory.
void applyTextStep(const CleaningStep& step, std::string& text, std::string& scratch);

} // namespace varnok
