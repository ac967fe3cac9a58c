#pragma once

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

} // namespace varnok
