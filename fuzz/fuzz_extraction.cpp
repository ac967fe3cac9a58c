// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One report's bytes split into lines and extracted into both inventories.
// The only allowed failures are the program's own report text errors.
#include "inventory/kiszed.hpp"
#include "report/error.hpp"
#include "report/text_file.hpp"
#include "support/program_errors.hpp"

#include <cstddef>
#include <cstdint>

namespace {

class Progress : public varnok::ProgressIndicator {
public:
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        if (position < 0 || position > 40)
            __builtin_trap(); // one extraction moves the bar 40 positions at most
        position_ = position;
    }

private:
    int position_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnok;
    TStringList report;
    splitIntoLines(report, SharedText(std::string(reinterpret_cast<const char*>(data), size)));
    TStringList start, end, held, changes;
    Progress progress;
    try {
        kiszed(report, start, end, ExtractionScratch{held, changes}, progress);
    } catch (const Error& error) {
        if (!test::isReportTextError(error.message()))
            __builtin_trap();
    }
    return 0;
}
