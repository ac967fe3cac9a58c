// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/name_comparison.hpp"

#include "report/code_page.hpp"
#include "report/table_sort_keys.hpp"
#include "report/user_locale.hpp"
#include "storage/hash_numbering.hpp"
#include "storage/per_thread.hpp"
#include "storage/text_map.hpp"

#include <unicode/ucol.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace varnok {
namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

Collator openCollator(const std::string& icuLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(icuLocale.c_str(), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot open a collator for locale '" + icuLocale + "'");
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    return collator;
}

// The locale every thread compares by: pinned by useComparisonLocale, else the
// user's, read at first use. Each change gets a new version, so that
// every thread opens a collator for it at its next comparison.
struct ChosenLocale {
    std::mutex lock;
    std::optional<std::string> name;
    std::atomic<std::uint64_t> version{1};
    // The table keys of a version, made by the first thread that opens its
    // collator and only read after: every thread keys texts alike.
    std::uint64_t tableVersion = 0;
    std::shared_ptr<const std::optional<TableSortKeys>> table;
};

ChosenLocale& chosenLocale()
{
    static ChosenLocale chosen;
    return chosen;
}

// The chosen locale's name and version, read together.
std::pair<std::string, std::uint64_t> currentChoice()
{
    ChosenLocale& chosen = chosenLocale();
    const std::lock_guard guard(chosen.lock);
    if (!chosen.name)
        chosen.name = userComparisonLocale();
    return {*chosen.name, chosen.version.load(std::memory_order_relaxed)};
}

// The table keys for version's collator (nothing when its order does not
// follow from a table), shared by every thread.
std::shared_ptr<const std::optional<TableSortKeys>> sharedTable(const UCollator& collator, std::uint64_t version)
{
    ChosenLocale& chosen = chosenLocale();
    const std::lock_guard guard(chosen.lock);
    if (chosen.tableVersion != version || !chosen.table) {
        chosen.table = std::make_shared<const std::optional<TableSortKeys>>(TableSortKeys::of(collator));
        chosen.tableVersion = version;
    }
    return chosen.table;
}

// Every numbering gets a generation no other numbering of any thread has had,
// so a number can never be taken for one of another numbering.
std::uint64_t freshGeneration()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The numbers of the names met so far. A report's names recur in every list
// of a run, so each spelling is handed to the collator about once. A sort
// key's number is the id of the names that have it. Keys are not kept: where
// two share a hash, the key of the id's first spelling is worked out again
// (by the table, a few instructions a character), which happens about only
// for spellings of one name, while kept keys would cost a third of the
// numbering's memory.
struct NameIds {
    TextMap idOfSpelling;
    HashNumbering keys;
    std::vector<TextMap::Held> firstSpelling; // by id
    std::uint64_t generation = freshGeneration();

    void forget()
    {
        idOfSpelling.clear();
        keys.clear();
        firstSpelling.clear();
        firstSpelling.shrink_to_fit();
        generation = freshGeneration();
    }
};
constexpr std::size_t spellingLimit = 1 << 20;

// What each thread compares with: its own collator (an ICU collator is not
// shared, so no thread waits for another), its own name numbering and its own
// scratch buffers. A thread's lists keep numbers of that thread's numbering.
struct ThreadNames {
    Collator collator;
    std::shared_ptr<const std::optional<TableSortKeys>> table;
    std::uint64_t localeVersion = 0;
    NameIds ids;
    std::u16string text;
    std::string key;
    TableSortKeys::Scratch tableScratch;
};

// The calling thread's state, its collator following the chosen locale.
ThreadNames& threadNames()
{
    ThreadNames& mine = perThread<ThreadNames>();
    if (mine.localeVersion != chosenLocale().version.load(std::memory_order_acquire)) {
        const auto [name, version] = currentChoice();
        mine.collator = openCollator(name);
        mine.table = sharedTable(*mine.collator, version);
        mine.localeVersion = version;
        mine.ids.forget(); // numbers of the former collator's keys
    }
    return mine;
}

UCollator& collator() { return *threadNames().collator; }

NameIds& nameIds() { return threadNames().ids; }

} // namespace

void useComparisonLocale(const std::string& icuLocale)
{
    openCollator(icuLocale); // fails here, not at a later comparison
    ChosenLocale& chosen = chosenLocale();
    const std::lock_guard guard(chosen.lock);
    chosen.name = icuLocale;
    chosen.version.fetch_add(1, std::memory_order_release);
}

std::string comparisonLocaleName() { return currentChoice().first; }

void appendNameSortKey(std::string& out, std::string_view cp1250Text)
{
    // Scratch buffers kept between calls, so that a long text costs no
    // zero-filling of fresh memory on every call.
    ThreadNames& names = threadNames();
    if (*names.table) {
        (*names.table)->append(out, cp1250Text, names.tableScratch);
        return;
    }
    std::u16string& text = names.text;
    std::string& key = names.key;
    cp1250ToUtf16(cp1250Text, text);
    const auto length = static_cast<int32_t>(text.size());
    if (key.size() < text.size() * 4 + 16)
        key.resize(text.size() * 4 + 16);
    auto room = static_cast<int32_t>(key.size());
    int32_t needed =
        ucol_getSortKey(names.collator.get(), text.data(), length, reinterpret_cast<uint8_t*>(key.data()), room);
    if (needed > room) {
        key.resize(static_cast<std::size_t>(needed));
        needed =
            ucol_getSortKey(names.collator.get(), text.data(), length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    out.append(key, 0, static_cast<std::size_t>(needed > 0 ? needed - 1 : 0)); // without the terminating zero
}

std::string nameSortKey(std::string_view cp1250Text)
{
    std::string key;
    appendNameSortKey(key, cp1250Text);
    return key;
}

NameId nameIdOf(std::string_view cp1250Text)
{
    NameIds& ids = nameIds();
    const TextMap::Probe spelling = ids.idOfSpelling.probe(cp1250Text);
    if (spelling.value != TextMap::none)
        return spelling.value;
    struct Keys {
        std::string key;
        std::string heldKey;
    };
    Keys& keys = perThread<Keys>();
    std::string& key = keys.key;
    std::string& heldKey = keys.heldKey;
    key.clear();
    appendNameSortKey(key, cp1250Text);
    const HashNumbering::Probe found = ids.keys.probe(key, [&ids, &heldKey](NameId held) -> std::string_view {
        heldKey.clear();
        appendNameSortKey(heldKey, ids.firstSpelling[held].text());
        return heldKey;
    });
    if (found.number != HashNumbering::none) {
        ids.idOfSpelling.addAt(spelling, cp1250Text, found.number);
        return found.number;
    }
    // A new name: whatever throws leaves the numbering as it was, and a number
    // is never handed out without its first spelling.
    const auto id = static_cast<NameId>(ids.keys.size());
    if (ids.firstSpelling.size() == ids.firstSpelling.capacity())
        ids.firstSpelling.reserve(ids.firstSpelling.size() * 2 + 64);
    ids.firstSpelling.push_back(ids.idOfSpelling.addAt(spelling, cp1250Text, id));
    ids.keys.addAt(found);
    return id;
}

std::uint64_t nameIdGeneration() { return nameIds().generation; }

void forgetNameIdsWhenMany()
{
    if (nameIds().idOfSpelling.size() >= spellingLimit)
        nameIds().forget();
}

int compareNames(std::string_view a, std::string_view b)
{
    const std::u16string left = cp1250ToUtf16(a);
    const std::u16string right = cp1250ToUtf16(b);
    return ucol_strcoll(&collator(), left.data(), static_cast<int32_t>(left.size()), right.data(),
                        static_cast<int32_t>(right.size()));
}

} // namespace varnok
