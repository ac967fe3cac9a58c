#pragma once

#include "report/cp1250.hpp"

#include <cstddef>
#include <string_view>

// The steps that reduce a report line to plain text, as data: both the
// line cleaner and the remainder chain run them from this table.
namespace varnok::cleaning {

using namespace varnok::literals;

enum class Step {
    replace,             // every occurrence of find becomes replaceBy
    cutAtBreak,          // the first find: what follows goes to a new line
    removeMarkup,        // every "<" through the first ">" after it
    removeRemark,        // find through the first "]" within 255 characters, repeated
    collapseBlanks,      // two blanks become one, ten passes
    cutAfterParenthesis, // the first find: what follows the ")" goes to a new line
};

struct CleaningStep {
    Step step;
    std::string_view find;
    std::string_view replaceBy = {};
};

// Steps 2 to 26 of the cleaning, in order; step 1 (trim the raw line) and
// step 27 (trim the result) frame them.
inline constexpr CleaningStep cleaningSteps[] = {
    {Step::cutAtBreak, "<BR>"},
    {Step::replace, "</TR>", " "},
    {Step::removeMarkup, "<"},
    {Step::replace, "&nbsp;", " "},
    {Step::replace, "&lt;", "<"},
    {Step::replace, "&gt", ">"},
    {Step::replace, "&copy", "©"_cp},
    {Step::replace, "$", ""},
    {Step::replace, "#", ""},
    {Step::replace, "[bennük "_cp, ""},
    {Step::replace, "[benne ", ""},
    {Step::removeRemark, ", fér még"_cp},
    {Step::removeRemark, "[üres"_cp},
    {Step::replace, " * ", " "},
    {Step::replace, " + ", " "},
    {Step::replace, "korty ", ""},
    {Step::replace, " csepp ", " "},
    {Step::collapseBlanks, "  ", " "},
    {Step::cutAfterParenthesis, ") "},
    {Step::replace, "Páncélok és pajzsok"_cp, ""},
    {Step::replace, "Fegyverek és lövedékek"_cp, ""},
    {Step::replace, "Ékszerek és egyéb csecsebecsék"_cp, ""},
    {Step::replace, "Eszközök, használati tárgyak, készletek"_cp, ""},
    {Step::replace, "Löttyök és porok, tartóstul"_cp, ""},
    {Step::replace, "Egyéb bigyók és gyanús csúnyaságok"_cp, ""},
};

static_assert(cleaningSteps[0].step == Step::cutAtBreak, "the cut at \"<BR>\" starts the working text");

// A remark's opening holds no "]", so its closing "]" always lies after it.
constexpr bool openingsHoldNoClose()
{
    for (const CleaningStep& step : cleaningSteps)
        if (step.step == Step::removeRemark && step.find.find(']') != std::string_view::npos)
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

inline constexpr int blankPasses = 10;
inline constexpr std::size_t remarkReach = 255;

} // namespace varnok::cleaning
