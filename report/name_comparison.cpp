#include "report/name_comparison.hpp"

#include "report/code_page.hpp"
#include "report/text_numbering.hpp"

#include <unicode/ucol.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace varnok::names {
namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

std::optional<Collator>& current()
{
    static std::optional<Collator> collator;
    return collator;
}

Collator openCollator(const std::string& icuLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(icuLocale.c_str(), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot open a collator for locale '" + icuLocale + "'");
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    return collator;
}

UCollator& collator()
{
    auto& slot = current();
    if (!slot)
        slot = openCollator(localeFromEnvironment());
    return *slot->get();
}

// The numbers of the names met so far. A report's names recur in every list
// of a run, so each spelling is handed to the collator about once.
struct NameIds {
    TextNumbering spellings;
    std::vector<NameId> idOfSpelling;
    TextNumbering keys; // a key's number is the id of the names that have it
    std::uint64_t generation = 0;

    void forget()
    {
        spellings.clear();
        idOfSpelling.clear();
        idOfSpelling.shrink_to_fit();
        keys.clear();
        ++generation;
    }
};
constexpr std::size_t spellingLimit = 1 << 20;

NameIds& nameIds()
{
    static NameIds ids;
    return ids;
}

} // namespace

std::string localeFromEnvironment()
{
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};
    return name;
}

void useLocale(const std::string& icuLocale)
{
    current() = openCollator(icuLocale);
    nameIds().forget();
}

void appendSortKey(std::string& out, std::string_view cp1250Text)
{
    // Scratch buffers kept between calls, so that a long text costs no
    // zero-filling of fresh memory on every call.
    static std::u16string text;
    static std::string key;
    codepage::toUtf16(cp1250Text, text);
    const auto length = static_cast<int32_t>(text.size());
    if (key.size() < text.size() * 4 + 16)
        key.resize(text.size() * 4 + 16);
    auto room = static_cast<int32_t>(key.size());
    int32_t needed = ucol_getSortKey(&collator(), text.data(), length, reinterpret_cast<uint8_t*>(key.data()), room);
    if (needed > room) {
        key.resize(static_cast<std::size_t>(needed));
        needed = ucol_getSortKey(&collator(), text.data(), length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    out.append(key, 0, static_cast<std::size_t>(needed > 0 ? needed - 1 : 0)); // without the terminating zero
}

std::string sortKey(std::string_view cp1250Text)
{
    std::string key;
    appendSortKey(key, cp1250Text);
    return key;
}

NameId nameId(std::string_view cp1250Text)
{
    NameIds& ids = nameIds();
    if (const auto spelling = ids.spellings.find(cp1250Text); spelling != TextNumbering::none)
        return ids.idOfSpelling[spelling];
    static std::string key;
    key.clear();
    appendSortKey(key, cp1250Text);
    const NameId id = ids.keys.add(key);
    ids.spellings.add(cp1250Text);
    ids.idOfSpelling.push_back(id);
    return id;
}

std::uint64_t idGeneration() { return nameIds().generation; }

void forgetIdsWhenMany()
{
    if (nameIds().spellings.size() >= spellingLimit)
        nameIds().forget();
}

int compare(std::string_view a, std::string_view b)
{
    const std::u16string left = codepage::toUtf16(a);
    const std::u16string right = codepage::toUtf16(b);
    return ucol_strcoll(&collator(), left.data(), static_cast<int32_t>(left.size()), right.data(),
                        static_cast<int32_t>(right.size()));
}

} // namespace varnok::names
