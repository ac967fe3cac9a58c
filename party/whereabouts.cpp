// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "party/whereabouts.hpp"

#include "compare/side_by_side.hpp"
#include "report/cp1250.hpp"
#include "report/name_comparison.hpp"
#include "report/whole_number.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace varnok {
namespace {

using namespace varnok::literals;

// The row of the item (the name comparison's key equal); -1 when none is.
int rowOf(const HistoryTable& history, const std::string& sortKey)
{
    // Keys are compared, not names, so spellings that share a key find the same row.
    for (int row = 0; row < static_cast<int>(history.rows.size()); ++row)
        if (history.rows[static_cast<std::size_t>(row)].sortKey == sortKey)
            return row;
    return -1;
}

// The last column, when it is a report read.
std::optional<int> latestReadColumn(const HistoryTable& history)
{
    // A history that ends in a gap or a failed report says nothing about what is held now, so it
    // gives no column.
    if (history.columns.empty() || history.columns.back().kind != ColumnKind::report)
        return std::nullopt;
    return static_cast<int>(history.columns.size()) - 1;
}

std::optional<std::int32_t> heldSinceInRow(const HistoryTable& history, int row)
{
    const auto latest = latestReadColumn(history);
    // Row -1, from an item not found, ends here, so callers can pass rowOf's result on unchecked.
    if (row < 0 || !latest)
        return std::nullopt;
    const auto count = history.count(row, *latest);
    if (!count)
        return std::nullopt;
    // Walks back while the count stays the same, so the answer is the turn since which exactly
    // this many are held. Counts 2, 3, 3, 3 on turns 9 to 12 give turn 10.
    int since = *latest;
    for (int column = since - 1; column >= 0; --column) {
        // A gap or failed column ends the run even if the count before it was equal: with turn 11
        // missing, the example gives 12. A report without the item has no count, which differs
        // from the latest one too.
        if (history.columns[static_cast<std::size_t>(column)].kind != ColumnKind::report ||
            history.count(row, column) != count)
            break;
        since = column;
    }
    return history.columns[static_cast<std::size_t>(since)].turn;
}

// "az" before a number said with a vowel first (egy, öt, ezer, egymillió...),
// "a" before the others: "az 1.", "az 5.", "a 12.", "az 1000.".
std::string_view articleBefore(std::int32_t number)
{
    if (number <= 0)
        return "a";
    const std::string digits = std::to_string(number);
    // A leading 1 is said as "egy" or "ezer" only where it starts a group of three digits: 1, 1000
    // and 1000000 have 1, 4 and 7 digits. 12 and 100 have 2 and 3, so they take "a".
    const bool one = digits.front() == '1' && digits.size() % 3 == 1; // egy, ezer, egymillió, egymilliárd
    // A leading 5 begins with a vowel at any length: öt, ötven, ötszáz, ötezer.
    return digits.front() == '5' || one ? "az" : "a";
}

// "a 12." or "az 1.": the turn's ordinal after its article.
std::string turnOrdinal(std::int32_t turn)
{
    std::string text(articleBefore(turn));
    text += ' ';
    text += writeWholeNumber(turn);
    text += '.';
    return text;
}

} // namespace

std::optional<PartyHistory> buildPartyHistory(const std::vector<PartyMember>& members, const HistoryProgress& progress,
                                              std::stop_token stop)
{
    int total = 0;
    for (const PartyMember& member : members)
        total += member.reportCount();
    // Guards the count and the caller's progress function together, so the two readers never call
    // it at once and the numbers it gets only rise.
    std::mutex telling;
    int readSoFar = 0;
    // Leaves out the numbers it is given, which concern one character's history, and counts over
    // the whole party instead.
    const HistoryProgress tellOne = [&](int, int) {
        const std::lock_guard lock(telling);
        ++readSoFar;
        if (progress)
            progress(readSoFar, total);
    };

    // The characters share nothing: two readers take the next one in turn,
    // each with its own lists, collator and name numbering.
    std::vector<std::optional<HistoryTable>> histories(members.size());
    // Hands each index to exactly one reader. As histories already has its full size, the readers
    // write to separate elements and need no lock for them.
    std::atomic<std::size_t> next = 0;
    const auto reader = [&] {
        for (std::size_t index; (index = next++) < members.size();) {
            histories[index] = buildHistoryOf(members[index].reports, tellOne, stop);
            // The empty entry marks the stop, and the members this reader no longer takes stay
            // empty too.
            if (!histories[index])
                return; // stopped
        }
    };
    sideBySide(reader, reader);

    PartyHistory party;
    for (std::size_t index = 0; index < members.size(); ++index) {
        // One missing history makes the whole result nothing, so a stopped run never passes for a
        // complete party.
        if (!histories[index])
            return std::nullopt;
        party.codes.push_back(members[index].code);
        party.histories.push_back(std::move(*histories[index]));
    }
    return party;
}

std::vector<Whereabout> whereIs(const PartyHistory& party, std::string_view itemName)
{
    const std::string key = nameSortKey(itemName);
    std::vector<Whereabout> found;
    for (int character = 0; character < static_cast<int>(party.histories.size()); ++character) {
        const HistoryTable& history = party.histories[static_cast<std::size_t>(character)];
        const int row = rowOf(history, key);
        if (row < 0)
            continue;
        // A value here means that the last column is a read report and has a count for this row,
        // so both dereferences below have something to read.
        if (const auto since = heldSinceInRow(history, row)) {
            found.push_back(Whereabout{character, true, *since, *history.count(row, *latestReadColumn(history))});
            continue;
        }
        const std::vector<HistoryCell>& cells = history.rows[static_cast<std::size_t>(row)].cells;
        if (cells.empty())
            continue;
        // Reached when the latest report lacks the item, or when the last column is a gap or
        // failed. An item with 4 pieces on turn 9 and none on turn 10 gives turn 9 and count 4.
        const HistoryCell& last = cells.back();
        found.push_back(
            Whereabout{character, false, history.columns[static_cast<std::size_t>(last.column)].turn, last.count});
    }
    return found;
}

std::optional<std::int32_t> heldSince(const HistoryTable& history, std::string_view itemName)
{
    return heldSinceInRow(history, rowOf(history, nameSortKey(itemName)));
}

std::vector<std::string> partyItemNames(const PartyHistory& party)
{
    // By key; the later character's spelling wins, as the rows' own do.
    std::vector<std::pair<std::string, std::string>> byKey;
    for (const HistoryTable& history : party.histories)
        for (std::size_t row = HistoryTable::moneyRow + 1; row < history.rows.size(); ++row)
            byKey.emplace_back(history.rows[row].sortKey, history.rows[row].name);
    // Has to be stable: equal keys stay in the order of the characters, which is what lets the
    // loop below pick the later spelling.
    std::stable_sort(byKey.begin(), byKey.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    // Every history starts with the money row, whether or not it holds money.
    if (!party.histories.empty() && !party.histories.front().rows.empty())
        names.push_back(party.histories.front().rows[HistoryTable::moneyRow].name);
    for (std::size_t index = 0; index < byKey.size(); ++index) {
        // Skips all but the last entry of a run of equal keys, so each item is named once.
        if (index + 1 < byKey.size() && byKey[index + 1].first == byKey[index].first)
            continue;
        names.push_back(std::move(byKey[index].second));
    }
    return names;
}

std::string whereaboutText(const PartyHistory& party, const Whereabout& whereabout)
{
    std::string text = party.codes.at(static_cast<std::size_t>(whereabout.character));
    text += ": ";
    // Gives "TARK: 3 db az 5. forduló óta" for an item still held, and "TARK: utoljára a 12.
    // fordulóban, 3 db" for one last seen on turn 12.
    if (whereabout.holdsNow) {
        text += writeWholeNumber(whereabout.count);
        text += " db ";
        text += turnOrdinal(whereabout.turn);
        text += " forduló óta"_cp;
    } else {
        text += "utoljára "_cp;
        text += turnOrdinal(whereabout.turn);
        text += " fordulóban, "_cp;
        text += writeWholeNumber(whereabout.count);
        text += " db";
    }
    return text;
}

} // namespace varnok
