// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/party_comparison.hpp"

#include "compare/comparison_run.hpp"
#include "report/cp1250.hpp"
#include "report/whole_number.hpp"

namespace varnok {
namespace {

using namespace varnok::literals;

// The run's memo and message box, keeping what they are given.
class KeptRun : public ListingView, public MessageSink {
public:
    // Holds a reference only, so the result has to outlive the run.
    explicit KeptRun(PartyComparison& result) : result_(result) {}
    void clear() override { result_.listing.clear(); }
    void showLines(const TStringList& lines) override
    {
        // Each showing replaces the one before, so the listing holds the last lines shown.
        result_.listing.clear();
        for (int index = 0; index < lines.count(); ++index)
            result_.listing.emplace_back(lines.at(index));
    }
    void showMessage(std::string_view cp1250Text) override { result_.refusal = std::string(cp1250Text); }

private:
    PartyComparison& result_;
};

} // namespace

PartyComparison compareTurn(const ReportFolder& folder, std::string_view code, std::int32_t turn,
                            ProgressIndicator& progress)
{
    // The turn and code are set before the run, so a refused or failed result still tells whose it
    // is.
    PartyComparison result{std::string(code), turn, {}, {}, {}};
    OwnComparisonLists lists;
    KeptRun kept(result);
    try {
        // The turn as the window's turn box holds it when "Mehet" is clicked.
        runComparison(folder, code, writeWholeNumber(turn), lists.lists(), progress, kept, kept);
    } catch (const Error& error) {
        // Caught ahead of std::exception, so that an Error is kept whole and not cut down to its
        // what() text.
        result.error = error;
    } catch (const std::exception& error) {
        result.error = Error(error.what());
    }
    // Whatever the run showed before it threw is already in result, since kept writes straight
    // into it.
    return result;
}

PartyComparison compareLatestTurns(const ReportFolder& folder, const PartyMember& member, ProgressIndicator& progress)
{
    // Takes the highest turn offered, not the turn of the last entry in the member's reports.
    return compareTurn(folder, member.code, member.highestTurn, progress);
}

std::string comparisonHeading(std::string_view code, std::int32_t turn)
{
    std::string heading(code);
    heading += ' ';
    // Widened to 64 bits so that the subtraction cannot overflow at the lowest turn; turn 13 gives
    // "12" here.
    heading += std::to_string(std::int64_t{turn} - 1);
    heading += "–"_cp;
    heading += writeWholeNumber(turn);
    return heading;
}

} // namespace varnok
