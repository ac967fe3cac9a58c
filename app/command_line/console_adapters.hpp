// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "compare/comparison_run.hpp"
#include "report/progress_indicator.hpp"

#include <optional>
#include <string>
#include <vector>

// What the comparison run shows, kept for the command line to print once the
// run has ended: a command prints nothing of a run that fails.
namespace varnok {

// Keeps copies of the listing's lines.
class KeptListing : public ListingView {
public:
    void showLines(const TStringList& lines) override;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Keeps the run's refusal.
class KeptMessage : public MessageSink {
public:
    void showMessage(std::string_view cp1250Text) override { message_ = std::string(cp1250Text); }
    const std::optional<std::string>& message() const { return message_; }

private:
    std::optional<std::string> message_;
};

} // namespace varnok
