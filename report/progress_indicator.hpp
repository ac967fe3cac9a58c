// SPDX-FileCopyrightText: 2026 Varnok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace varnok {

// Where a run reports its progress: the window's progress bar, or a test's
// recorder of every position set.
class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
};

// Keeps the position and shows it nowhere, for runs without a window (the
// command line, benchmarks).
class SilentProgress : public ProgressIndicator {
public:
    int position() const override { return position_; }
    void setPosition(int position) override { position_ = position; }

private:
    int position_ = 0;
};

// Keeps the position and remembers every position set, so that they can be
// shown later, in order, on another indicator (and checked by tests).
class RecordingProgress : public ProgressIndicator {
public:
    explicit RecordingProgress(int start = 0) : position_(start) {}
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        position_ = position;
        positions.push_back(position);
    }
    // Sets every remembered position on progress, in the order they were set.
    void replayOn(ProgressIndicator& progress) const
    {
        for (const int position : positions)
            progress.setPosition(position);
    }

    std::vector<int> positions;

private:
    int position_;
};

} // namespace varnok
