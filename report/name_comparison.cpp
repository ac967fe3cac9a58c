#include "report/name_comparison.hpp"

#include "report/code_page.hpp"

#include <unicode/ucol.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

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

// The last key computed: a tally looks a name up, then updates it, then
// indexes the rewritten line under the same name, so most requests repeat.
struct LastKey {
    std::string text;
    std::string key;
    bool valid = false;
};

LastKey& lastKey()
{
    static LastKey last;
    return last;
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
    lastKey().valid = false;
}

namespace {

std::string computeSortKey(std::string_view cp1250Text)
{
    const std::u16string text = codepage::toUtf16(cp1250Text);
    const auto length = static_cast<int32_t>(text.size());
    std::string key(text.size() * 4 + 16, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(key.data());
    int32_t needed = ucol_getSortKey(&collator(), text.data(), length, bytes, static_cast<int32_t>(key.size()));
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(needed));
        bytes = reinterpret_cast<uint8_t*>(key.data());
        needed = ucol_getSortKey(&collator(), text.data(), length, bytes, needed);
    }
    key.resize(static_cast<std::size_t>(needed > 0 ? needed - 1 : 0)); // drop the terminating zero
    return key;
}

} // namespace

std::string sortKey(std::string_view cp1250Text)
{
    LastKey& last = lastKey();
    if (!last.valid || last.text != cp1250Text) {
        last.key = computeSortKey(cp1250Text);
        last.text.assign(cp1250Text);
        last.valid = true;
    }
    return last.key;
}

int compare(std::string_view a, std::string_view b)
{
    const std::u16string left = codepage::toUtf16(a);
    const std::u16string right = codepage::toUtf16(b);
    return ucol_strcoll(&collator(), left.data(), static_cast<int32_t>(left.size()), right.data(),
                        static_cast<int32_t>(right.size()));
}

} // namespace varnok::names
