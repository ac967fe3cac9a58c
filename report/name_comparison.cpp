#include "report/name_comparison.hpp"

#include "report/code_page.hpp"
#include "report/text_ops.hpp"

#include <unicode/ucol.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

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

// Keys of the names met so far. A report's names recur in every list of a
// run, so each is handed to the collator about once. Emptied when it grows
// large, so memory stays bounded whatever the reports hold.
using KeyMemo = std::unordered_map<std::string, std::shared_ptr<const std::string>, TextHash, std::equal_to<>>;
constexpr std::size_t keyMemoLimit = 1 << 20;

KeyMemo& keyMemo()
{
    static KeyMemo memo;
    return memo;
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
    keyMemo().clear();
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

const std::shared_ptr<const std::string>& memoisedKey(std::string_view cp1250Text)
{
    KeyMemo& memo = keyMemo();
    if (const auto found = memo.find(cp1250Text); found != memo.end())
        return found->second;
    if (memo.size() >= keyMemoLimit)
        memo.clear(); // keys handed out stay alive with those who hold them
    auto key = std::make_shared<std::string>();
    appendSortKey(*key, cp1250Text);
    return memo.emplace(std::string(cp1250Text), std::move(key)).first->second;
}

std::string_view sortKey(std::string_view cp1250Text) { return *memoisedKey(cp1250Text); }

std::shared_ptr<const std::string> sharedSortKey(std::string_view cp1250Text) { return memoisedKey(cp1250Text); }

int compare(std::string_view a, std::string_view b)
{
    const std::u16string left = codepage::toUtf16(a);
    const std::u16string right = codepage::toUtf16(b);
    return ucol_strcoll(&collator(), left.data(), static_cast<int32_t>(left.size()), right.data(),
                        static_cast<int32_t>(right.size()));
}

} // namespace varnok::names
