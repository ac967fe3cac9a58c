// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/report_line_cleaner.hpp"

#include "inventory/cleaning_steps.hpp"
#include "report/text_ops.hpp"

#include <utility>

namespace varnok {
namespace {

// Cleans one line by the step table; from its ") " cut on when the steps
// before that cut are known to change nothing.
class LineCleaner {
public:
    // text and scratch are working buffers, kept from line to line so that
    // their memory is reused.
    LineCleaner(TStringList& lines, int index, std::string& text, std::string& scratch)
        : lines_(lines), index_(index), text_(text), scratch_(scratch)
    {
    }

    // Cleans the line. When fromTheCut, the steps before the ") " cut are
    // passed over, and the cut is made on the line itself, sharing its bytes.
    std::string_view run(bool fromTheCut)
    {
        const std::string_view raw = lines_.at(index_);
        const std::string_view line = trimmed(raw);
        lineOffset_ = static_cast<std::size_t>(line.data() - raw.data());
        const CleaningStep* const cut = cutAfterParenthesisStep();
        for (const CleaningStep* step = fromTheCut ? cut : std::begin(cleaningSteps); step != std::end(cleaningSteps);
             ++step) {
            if (step == cut && fromTheCut)
                remainder_ = cutLine(line, *step);
            else if (step == cut)
                cutWorkingText(*step);
            else if (step->kind == StepKind::cutAtBreak)
                cutLine(line, *step);
            else
                apply(*step);
        }
        return trimmed(text_);
    }

    // The ") " remainder this run inserted after the line.
    std::optional<std::string_view> remainder() const { return remainder_; }

private:
    // A cut made on the line itself (the first step, or the ") " cut when
    // nothing before it needs doing): the inserted line shares the line's
    // bytes, and only what stands before the cut is copied into the working
    // text. Gives the inserted line.
    std::optional<std::string_view> cutLine(std::string_view line, const CleaningStep& cut)
    {
        const auto place = findCut(cut, line);
        if (!place) {
            text_.assign(line);
            return std::nullopt;
        }
        lines_.insertPieceOf(index_ + 1, index_, lineOffset_ + place->rest, line.size() - place->rest);
        text_.assign(line.substr(0, place->keep));
        return lines_.at(index_ + 1);
    }

    // The ") " cut of the working text: the remainder keeps its bytes.
    void cutWorkingText(const CleaningStep& cut)
    {
        const auto place = findCut(cut, text_);
        if (!place)
            return;
        const SharedText shared(std::move(text_));
        const std::string_view whole = shared.view();
        lines_.insertShared(index_ + 1, shared, place->rest, whole.size() - place->rest);
        remainder_ = whole.substr(place->rest);
        text_.assign(whole.substr(0, place->keep));
    }

    // Runs one step, unless the working text lacks the first byte of what
    // the step looks for (most lines hold none of them).
    void apply(const CleaningStep& step)
    {
        // The set of bytes stays a superset of the text's: steps only remove
        // text or put in the bytes of their replacement, which are added.
        if (!bytes_)
            bytes_.emplace(text_);
        if (!bytes_->hasEveryByteOf(step.find))
            return;
        applyTextStep(step, text_, scratch_);
        bytes_->add(step.replaceBy);
    }

    TStringList& lines_;
    int index_;
    std::size_t lineOffset_ = 0;
    std::string& text_;
    std::string& scratch_;
    std::optional<std::string_view> remainder_;
    std::optional<BytesPresent> bytes_;
};

} // namespace

ReportLineCleaner::ReportLineCleaner(Shortcut shortcut)
{
    if (shortcut == Shortcut::use)
        shortcut_.emplace();
}

int cleanAlone(std::string_view rawLine, const std::function<bool(std::string_view cleaned)>& visit)
{
    TStringList pieces;
    pieces.append(rawLine);
    ReportLineCleaner cleaner;
    for (int piece = 0; piece < pieces.count(); ++piece)
        if (visit(cleaner.clean(pieces, piece)))
            return piece + 1;
    return pieces.count();
}

std::string_view ReportLineCleaner::clean(TStringList& lines, int index)
{
    const bool mayTake = shortcut_ && shortcut_->mayTakeALine();
    if (mayTake)
        if (const auto cleaned = shortcut_->cleanByChain(lines, index))
            return *cleaned;
    const bool fromTheCut = mayTake && shortcut_->startsAtTheCut(lines, index);
    LineCleaner cleaner(lines, index, text_, scratch_);
    const std::string_view cleaned = cleaner.run(fromTheCut);
    if (shortcut_)
        shortcut_->noteRemainder(cleaner.remainder(), index + 1, fromTheCut);
    return cleaned;
}

} // namespace varnok
