// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UCollator;
struct UStringSearch;

namespace varnok {

// Finds names that hold a typed text, by the name comparison's locale but
// ignoring accents as well as letter case ("penz" finds "Pénz"): what a
// player types to narrow a long list. One filter serves one thread.
class NameFilter {
public:
    // pattern in code page 1250; an empty or blank pattern lets every name through.
    explicit NameFilter(std::string_view cp1250Pattern);
    ~NameFilter();
    NameFilter(const NameFilter&) = delete;
    NameFilter& operator=(const NameFilter&) = delete;

    bool matches(std::string_view cp1250Name) const;

private:
    struct Closer {
        void operator()(UCollator* collator) const;
        void operator()(UStringSearch* search) const;
    };

    std::u16string pattern_;
    std::unique_ptr<UCollator, Closer> collator_;
    std::unique_ptr<UStringSearch, Closer> search_;
    mutable std::u16string text_; // the name searched, which the search views
};

} // namespace varnok
